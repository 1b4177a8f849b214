// Typed access to the stored settings: reads with a default for an absent key, flags as 1 and 0,
// dates as text, and the settings' own small counters, windows and guide flags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace mirelune {

class CPlayerPrefs {
 public:
  static constexpr int NoAdsWindowSeconds = 300;
  static constexpr int FreeCoinsWindowSeconds = 480;
  static constexpr int RewardedAdCountUpToLevel = 30;

  // Plain access. A set is kept in memory until the next Save.
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  // True only when the stored integer is 1.
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetBool(std::string_view key, bool value);
  // A stored date, else the fallback, else the server clock's local time.
  static DateTime GetDateTime(std::string_view key, std::optional<DateTime> fallback = {});
  // No date deletes the key.
  static void SetDateTime(std::string_view key, std::optional<DateTime> value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // The date text of the store: "YYYY-MM-DD hh:mm:ss", local time.
  static std::string FormatDate(const DateTime& date);
  static std::optional<DateTime> ParseDate(std::string_view text);

  // Interstitial ads and the ad-free window.
  static void RecordInterstialShowTime();
  static bool IsOverInterstialInterval();
  static bool IsInNoAdsTime();
  static int GetNoAdsEndTime();
  static void AddNoAdsEndTime();
  static std::string GetNoAdsTimeLeft();

  // Counters. The two app-event counters do not save.
  static void AddRewardTimes();
  static void AddHintTimes();
  static void RecordRewardedAdViewCount();
  static int GetRewardedAdViewCount();
  static bool IsChallengeNewChange();
  static void SetChallengeNewChangeRead();

  // Flags.
  static bool IsNoAdsFirstTime();
  static void SetNoAdsFirstTime(bool value);
  static bool IsFirstTimePlay();
  static void SetFirstTimePlay(bool value);
  static bool EverUsedHint();
  static void SetUsedHint(bool value);
  static bool EverShowFreeCoinGuide();
  static void SetShowFreeCoinGuide(bool value);
  static bool EverShowEraserGuide();
  static void SetShowEraserGuide(bool value);
  static bool IsFreeSpinRewardUsed();
  static void SetFreeSpinRewardUsed(bool value);
  static bool IsShowDreamGuide();
  static void SetDreamGuideShow(bool value);
  static bool IsShowStageUpgradeGuide();
  static void SetStageGuideShow(bool value);
  static bool IsShowStickmanUpgradeGuide();
  static void SetStickmanGuideShow(bool value);
  static bool IsShowWPUpgradeGuide();
  static void SetWPUpgradeGuideShow(bool value);

  // Free skips, boosts and the free-coins window.
  static int GetFreeSkipLevelChance();
  static void RemoveFreeSkipLevelChance();
  static void RecordFloatPigShowTime();
  static int GetFreeBoostTimes();
  static void AddFreeBoostTimes(int count);
  static void RemoveFreeBoostTimes();
  static int GetFreeCoinsEndTime();
  static bool IsInFreeCoinsTime();
  static void AddFreeCoinsEndTime();
  static std::string GetFreeCoinsClockTimeLeft();
  static std::string GetFreeCoinsTimeLeft();
};

}  // namespace mirelune
