// The rule book that paces the game: launches, free hints, the timed infinite life, the clues
// left in the chapter, the wrong-tap penalty, the rate-us moment, the hint mode and the daily
// coin reward.
#pragma once

#include "engine/platform/clock.h"

namespace mirelune {

class UserStrategy {
 public:
  static constexpr int INFINITE_LIFE_TIME = 600;  // seconds
  static constexpr int DailyRewardCoins = 300;
  static constexpr int EarlyPunishTime = 10;  // seconds, up to the fifth level
  static constexpr int EarlyPunishLevels = 5;
  static constexpr int RateUsLevel = 7;

  // Counts this run's launch; the first use of the rule book in a run does it by itself.
  static void Launch();
  static bool IsFirstLaunch();
  static DateTime GetFirstLaunchTime();

  static bool ShouldGiveDailyReward();
  static int GetLastVIPRewardCoinsGotTime();
  // Kept until the next save: the caller saves it together with the day's owed coins.
  static void RecordVIPRewardCoinssGotTime();

  static void AddFreeHint(int count);
  static int GetFreeHint();
  static void CosumeFreeHint();

  static void AddInfiniteLifeEndTime();
  static int GetInfiniteLifeEndTime();
  static bool IsInfiniteLifeTime();

  static void OnClueFound();
  static int GetLeftClueCount();
  static void RecordLeftClueCount(int count);
  static int GetCurChapterClueCount();

  static void RecordCurPlayLevel();
  static void ShowNotificationGuide();
  static int GetPunishTime();
  static bool ShouldShowRateusDialog();
  static bool ShouldHintCostCoin();
  static void SetHintCostCoinEnable(bool enable);
  static bool IsRetentionTestMode() { return true; }
  static bool IsShowInHouseAdInFinal();
  static bool IsDoubleBtnNotDelayShow(int level) { return level > 10 && level <= 20; }
  static bool IsShowFloatAd();
  static bool IsShowRewardButton(int level);
  static bool ShowHintVideoAfterWin();
  static bool ShouldShowHiddenLevel(bool, bool, int) { return false; }

  // Interstitial pacing: levels that are multiples of the remote trigger "interstial".
  static bool ShouldShowInterstialAd(int level);
  static void RecordVideoAdLastTime();
  static void ResetRetryCountForAd();
  static void AddRetryCountForOnlineInterstialAd();
  static int RetryCountForAd();
  static int RetryCountForOnlineInterstialAd();
};

}  // namespace mirelune
