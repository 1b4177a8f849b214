// How a hint is paid for, the same on the story's level screen and on the community's: a free hint
// first, then coins or a rewarded video taken on credit, as the rule book says.
#pragma once

#include <string>

namespace mirelune {

enum class HintPaid { Free, Coins, OnCredit, None };
enum class HintVideoOffer { Dialog, Shown, Unavailable };

class HintPayment {
 public:
  static constexpr int HintCoins = 100;
  static constexpr const char* AdsUnavailable = "Ads is not available, try again later.";

  // A free hint, else 100 coins; None, and nothing spent, when the player has neither.
  static HintPaid InCoinMode();
  // Free once a hint of this play has been granted, else a free hint, else the hint video on
  // credit; None, with the toast and a new load request, when no video is at hand.
  static HintPaid InVideoMode(bool& immediateHint);
  // The video button's offer of hints for a video: the get-coins dialog where the remote
  // configuration asks for it, else the video itself; with no video at hand, the toast and a new
  // load request.
  static HintVideoOffer OfferVideo();
  // The coins a watched hint video pays where hints cost coins: owed by the wallet the moment the
  // reward arrives, so that no kill can lose them, then shown by the coin reward once the video has
  // closed, or paid at once when the screen goes first.
  static void OweVideoCoins();
  static void ShowVideoCoins();
  static void PayVideoCoins();
  // The user-behaviour event of a payment, such as "Online_hint_coin" for the prefix "Online_".
  static std::string EventName(const std::string& prefix, HintPaid paid);
};

}  // namespace mirelune
