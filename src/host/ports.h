// What the host bridge needs from the wallet and the rule book, which sit above it. The player's
// place and hearts come through the foundation's ports. The app plugs each in; while one is empty,
// reports read an empty wallet and granted coins are logged as lost.
#pragma once

#include "engine/core/geometry.h"
#include "foundation/ports.h"

namespace mirelune {

// The wallet's coins, and the coin fly-in that credits them when the coins land.
class CoinPort {
 public:
  virtual ~CoinPort() = default;
  virtual int Coins() const = 0;
  // The number of flying coins is worked out from the amount when `caclCoinNum` holds.
  virtual void AddCoins(int coins, Vec2 worldFrom, bool caclCoinNum) = 0;
  // Coins shown as the player's before they fly are owed meanwhile, so that a quit cannot lose
  // them; they then fly in as owed, or are paid at once.
  virtual void OweCoins(int coins) = 0;
  virtual void FlyOwedCoins(int coins, Vec2 worldFrom) = 0;
  virtual void PayOwedCoins(int coins) = 0;
};

// The rule book's pacing counters of interstitial offers.
class AdPacingPort {
 public:
  virtual ~AdPacingPort() = default;
  virtual void ResetRetryCountForAd() = 0;
  virtual void AddRetryCountForOnlineInterstialAd() = 0;
};

// The rule book's say on where the maker's own offers appear. Empty: nowhere.
class PromotionRulesPort {
 public:
  virtual ~PromotionRulesPort() = default;
  // The floating video offer, on the levels that the rule book picks.
  virtual bool IsShowFloatAd() const = 0;
  // The picture offer, while the game's very last level is played.
  virtual bool IsShowInHouseAdInFinal() const = 0;
};

}  // namespace mirelune
