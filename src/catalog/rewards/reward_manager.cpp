/*
 * Decides whether a win page offers a reward and of which kind, and sets the coin amounts and the
 * spin's prizes. The amounts follow the hint mode, which is read afresh at each call.
 */
#include "catalog/rewards/reward_manager.h"

#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/device.h"

namespace mirelune {
namespace {

// The first amount is the coin mode's, the second the video mode's.
int ByHintMode(int coinMode, int videoMode) {
  return UserStrategy::ShouldHintCostCoin() ? coinMode : videoMode;
}

}  // namespace

bool GiftManager::IsShowRewardButton(int level) const {
  if (UserStrategy::IsRetentionTestMode() && level <= 10) return false;
  return UserStrategy::IsShowRewardButton(level);
}

GiftType GiftManager::GetWinpageGiftType(int displayLevel) const {
  // Below level 12 the first test fails, so the gift is coins without a draw.
  if (displayLevel >= SpinFromLevel && Rng().Range(0, 100) < SpinChancePercent) {
    return GiftType::SpinReward;
  }
  return GiftType::Coin;
}

int RewardManager::GetShopVideoCoins() { return ByHintMode(100, 200); }
int RewardManager::GetLevelFinishVideoRewardCoins() { return ByHintMode(120, 240); }
int RewardManager::GetDefaultCoins() { return ByHintMode(200, 0); }
int RewardManager::GetLevelFinishCoins() { return ByHintMode(0, 24); }
int RewardManager::GetWelcomRewardCoins() { return ByHintMode(100, 200); }

// The spin dialog adds an empty centre to these eight to fill nine cells. The coin weights sum to
// 50 and the hearts add 1 each, so the second coin prize has 33 chances in 53.
std::vector<SpinRewardItemValue> RewardManager::GetSpinRewardItemList() {
  using enum SpinRewardItemType;
  return {
      {Coin, ByHintMode(50, 100), 10},
      {Coin, ByHintMode(80, 200), 33},
      {Coin, ByHintMode(120, 300), 5},
      {Coin, ByHintMode(150, 500), 2},
      {Heart, 1, GetHeartChance(1)},
      {Heart, 2, GetHeartChance(2)},
      {Heart, SpinRewardItemValue::InfiniteLife, GetHeartChance(SpinRewardItemValue::InfiniteLife)},
      {Random, 0, 0},
  };
}

// While hearts are infinite the heart prizes weigh 0, and the draw passes them over.
float RewardManager::GetHeartChance(int) {
  return WalletManager::Instance().IsHeartsInfinite() ? 0 : 1;
}

}  // namespace mirelune
