// How a hint is paid for, the same on the story's level screen and on the community's: a free hint
// first, then coins or a rewarded video taken on credit, as the rule book says.
#pragma once

#include <string>

namespace mirelune {

enum class HintPaid { Free, Coins, OnCredit, None };

class HintPayment {
 public:
  static constexpr int HintCoins = 100;
  static constexpr const char* AdsUnavailable = "Ads is not available, try again later.";

  // A free hint, else 100 coins; None, and nothing spent, when the player has neither.
  static HintPaid InCoinMode();
  // Free once a hint of this play has been granted, else a free hint, else the hint video on
  // credit; None, with the toast and a new load request, when no video is at hand.
  static HintPaid InVideoMode(bool& immediateHint);
  // The user-behaviour event of a payment, such as "Online_hint_coin" for the prefix "Online_".
  static std::string EventName(const std::string& prefix, HintPaid paid);
};

}  // namespace mirelune
