// The win page's gift and the amounts of the rewards: coins by hint mode, and the prizes of the
// lucky spin with their weights.
#pragma once

#include <vector>

#include "foundation/singleton.h"

namespace mirelune {

enum class GiftType { Coin = 0, SpinReward = 1 };

class GiftManager : public Singleton<GiftManager> {
 public:
  static constexpr int SpinFromLevel = 12;
  static constexpr int SpinChancePercent = 30;

  bool IsShowRewardButton(int level) const;
  GiftType GetWinpageGiftType(int displayLevel) const;
};

enum class SpinRewardItemType { Coin = 0, Heart = 1, Random = 2, Empty = 3 };

struct SpinRewardItemValue {
  // A heart prize of this value is the timed infinite life.
  static constexpr int InfiniteLife = -1;

  SpinRewardItemType itemType = SpinRewardItemType::Empty;
  int itemValue = 0;
  float chance = 0;  // the prize's weight in the draw
};

class RewardManager {
 public:
  static int GetShopVideoCoins();
  static int GetLevelFinishVideoRewardCoins();
  static int GetDefaultCoins();
  static int GetLevelFinishCoins();
  static int GetWelcomRewardCoins();

  static std::vector<SpinRewardItemValue> GetSpinRewardItemList();
  static float GetHeartChance(int addHeart);
};

}  // namespace mirelune
