/*
 * Keeps the player's lasting counts and times in the preferences, such as free hints, clues left
 * and the timed life, and answers rules about rewards, ads and dialogs from them, from the current
 * level and from the configuration. A launch is counted when RunState is first made, which is why
 * many methods call Run() without using its result. The retry counts live in RunState alone and
 * start from 0 in each run.
 */
#include "catalog/rewards/user_strategy.h"

#include <charconv>

#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/core/services.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/time/time_util.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

// These strings name values already stored on devices: with a changed key, the reads fall back to
// their defaults.
constexpr const char* LaunchCountKey = "us_launch_count";
constexpr const char* FirstLaunchTimeKey = "us_first_launch_time";
constexpr const char* VipRewardTimeKey = "LAST_GET_VIP_REWARD_COIN_TIME";
constexpr const char* FreeHintKey = "free_hint_count";
constexpr const char* InfiniteLifeEndKey = "infinite_life_end_time";
constexpr const char* LeftClueKey = "left_clue_count";
constexpr const char* HintCostsCoinKey = "hcnab";
constexpr const char* LastVideoAdKey = "last_watch_video_ad_time";

// Ticks are 100 ns; day 0 of the unix calendar is day 719162 of the year-1 calendar.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t EpochDays = 719'162;

// What a run keeps in memory; made, and the launch counted, at the rule book's first use.
struct RunState {
  RunState() : launchCount(CPlayerPrefs::GetInt(LaunchCountKey, 0) + 1) {
    // Only the very first launch writes this time. It is local time counted from the year 1, so
    // the start of 1970 is 62,135,596,800 seconds; in ticks it is far too large for 32 bits and is
    // stored as text.
    if (launchCount == 1) {
      const DateTime now = DateTime::Now();
      const std::int64_t seconds = (now.DayNumber() + EpochDays) * 86'400 +
                                   std::int64_t{now.hour} * 3'600 + std::int64_t{now.minute} * 60 +
                                   now.second;
      CPlayerPrefs::SetString(FirstLaunchTimeKey, std::to_string(seconds * TicksPerSecond));
    }
    // Saved at once, so that a run that ends early is counted too.
    CPlayerPrefs::SetInt(LaunchCountKey, launchCount);
    CPlayerPrefs::Save();
  }

  int launchCount = 0;
  int retryCountForAd = 0;
  int retryCountForOnlineInterstialAd = 0;
};

RunState& Run() { return PerRun<RunState>(); }

int ServerNow() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

}  // namespace

// Counts the launch now rather than at the first question asked; further calls in the same run
// change nothing.
void UserStrategy::Launch() { Run(); }

// The count includes the present run, so it is 1 throughout the first.
bool UserStrategy::IsFirstLaunch() { return Run().launchCount < 2; }

DateTime UserStrategy::GetFirstLaunchTime() {
  Run();
  const std::string stored = CPlayerPrefs::GetString(FirstLaunchTimeKey);
  if (stored.empty()) return DateTime::Now();
  // The ticks count local time, so the calendar is worked out without a time zone.
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
  // Like a missing value, unreadable or negative ticks give the present time.
  if (error != std::errc() || ticks < 0) return DateTime::Now();
  const std::int64_t seconds = ticks / TicksPerSecond;
  // Shifts the count to begin on 1 March of the year 0, which is 306 days before the year 1, so
  // that a leap day comes last in its year. The start of 1970, day 719162, gives z = 719468.
  const std::int64_t z = seconds / 86'400 - EpochDays + 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t dayOfEra = z - era * 146'097;
  // The leap days are taken out before dividing by 365: for 1970, dayOfEra is 135080, and (135080
  // - 92 + 3 - 0) / 365 gives 369.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. Day 306 gives 10, which is January, and January and February
  // belong to the next calendar year: 369 + 4 * 400 + 1 = 1970.
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  DateTime local;
  local.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  local.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  local.year = static_cast<int>(yearOfEra + era * 400 + (local.month <= 2));
  local.hour = static_cast<int>(seconds % 86'400 / 3'600);
  local.minute = static_cast<int>(seconds % 3'600 / 60);
  local.second = static_cast<int>(seconds % 60);
  return local;
}

bool UserStrategy::ShouldGiveDailyReward() {
  Run();
  return TimeUtil::IsLater(ServerNow(), GetLastVIPRewardCoinsGotTime());
}

int UserStrategy::GetLastVIPRewardCoinsGotTime() {
  return CPlayerPrefs::GetInt(VipRewardTimeKey, 0);
}

void UserStrategy::RecordVIPRewardCoinssGotTime() {
  Run();
  CPlayerPrefs::SetInt(VipRewardTimeKey, ServerNow());
}

void UserStrategy::AddFreeHint(int count) {
  Run();
  // A count never stored reads as 1, so adding 2 for a new player stores 3.
  CPlayerPrefs::SetInt(FreeHintKey, GetFreeHint() + count);
  CPlayerPrefs::Save();
}

int UserStrategy::GetFreeHint() { return CPlayerPrefs::GetInt(FreeHintKey, 1); }

void UserStrategy::CosumeFreeHint() {
  Run();
  const int left = GetFreeHint();
  if (left <= 0) return;
  CPlayerPrefs::SetInt(FreeHintKey, left - 1);
  CPlayerPrefs::Save();
}

void UserStrategy::AddInfiniteLifeEndTime() {
  Run();
  const int end = GetInfiniteLifeEndTime();
  const int now = ServerNow();
  CPlayerPrefs::SetInt(InfiniteLifeEndKey, (end >= now ? end : now) + INFINITE_LIFE_TIME);
  CPlayerPrefs::Save();
  // The number of hearts is unchanged; raising the event lets its listeners react to the new end
  // time.
  GameEvents::Current().EnergyChangeEvent.Raise(WalletManager::Instance().Hearts());
}

int UserStrategy::GetInfiniteLifeEndTime() { return CPlayerPrefs::GetInt(InfiniteLifeEndKey, 0); }

bool UserStrategy::IsInfiniteLifeTime() {
  const int left = GetInfiniteLifeEndTime() - ServerNow();
  return left > 0 && left <= INFINITE_LIFE_TIME;
}

void UserStrategy::OnClueFound() {
  const int left = GetLeftClueCount();
  // At 0 neither the preference nor the platform is told anything, so the count does not go below
  // 0 here.
  if (left <= 0) return;
  RecordLeftClueCount(left - 1);
  PlatformUtils::RecordLeftClueCount(left - 1);
}

int UserStrategy::GetLeftClueCount() {
  Run();
  // Until a count is stored, the chapter's full total is used, so the first clue found stores that
  // total less one.
  return CPlayerPrefs::GetInt(LeftClueKey, GetCurChapterClueCount());
}

void UserStrategy::RecordLeftClueCount(int count) {
  Run();
  CPlayerPrefs::SetInt(LeftClueKey, count);
  CPlayerPrefs::Save();
}

// Sums over all levels of the chapter: levels with 3, 4 and 5 clues give 12. Without a current
// chapter the total is 0.
int UserStrategy::GetCurChapterClueCount() {
  const ChapterInfo* chapter = LevelManager::Instance().GetCurrentChapter();
  if (!chapter) return 0;
  int clues = 0;
  for (const LevelInfo& slot : chapter->LevelList) clues += static_cast<int>(slot.Clues.size());
  return clues;
}

void UserStrategy::RecordCurPlayLevel() {
  PlatformUtils::RecordCurPlayLevel(LevelManager::Instance().GetDisplayLevel());
}

void UserStrategy::ShowNotificationGuide() { (void)LevelManager::Instance().GetDisplayLevel(); }

int UserStrategy::GetPunishTime() {
  // The limit is inclusive; from the next level on the configuration decides.
  if (LevelManager::Instance().GetDisplayLevel() <= EarlyPunishLevels) return EarlyPunishTime;
  return ConfigController::GetPunishTime();
}

bool UserStrategy::ShouldShowRateusDialog() {
  // The level must match exactly, so the answer is false again once the player has moved on.
  return !CPlayerPrefs::GetBool(PrefKeys::IS_RATE_US) &&
         LevelManager::Instance().GetDisplayLevel() == RateUsLevel;
}

// False until it is set, which selects the video mode's amounts in RewardManager.
bool UserStrategy::ShouldHintCostCoin() { return CPlayerPrefs::GetBool(HintCostsCoinKey, false); }

void UserStrategy::SetHintCostCoinEnable(bool enable) {
  Run();
  CPlayerPrefs::SetBool(HintCostsCoinKey, enable);
  CPlayerPrefs::Save();
}

bool UserStrategy::IsShowInHouseAdInFinal() {
  const LevelManager& catalogue = LevelManager::Instance();
  // Chapters and levels count from 1, so the number of chapters also names the last one.
  const ChapterInfo* last = catalogue.GetChapter(catalogue.ChapterCount());
  return last && catalogue.CurrentChapter() == catalogue.ChapterCount() &&
         catalogue.CurrentLevel() == static_cast<int>(last->LevelList.size());
}

bool UserStrategy::IsShowFloatAd() {
  const LevelManager& catalogue = LevelManager::Instance();
  const int level = catalogue.CurrentLevel();
  return (level == 3 || level == 8) && catalogue.CurrentChapter() > 3;
}

bool UserStrategy::IsShowRewardButton(int level) {
  // Only the last digit counts: levels 12, 14, 17 and 19 have the button, 10 and 11 do not.
  const int place = level % 10;
  return place == 2 || place == 4 || place == 7 || place == 9;
}

bool UserStrategy::ShowHintVideoAfterWin() { return ConfigController::GetDelayHintAdConfig() == 1; }

bool UserStrategy::ShouldShowInterstialAd(int level) {
  Run();
  const std::optional<Json> trigger = ConfigController::GetTrigger("interstial");
  if (!trigger || level <= 0) return false;
  for (const Json& item : trigger->Items()) {
    const int every = ConfigController::WholeNumber(item);
    // Each entry is an interval: with 4 and 7 listed, levels 8 and 14 qualify and 9 does not. The
    // test for more than 0 must come first, since a remainder by 0 is undefined.
    if (every > 0 && level % every == 0) return true;
  }
  return false;
}

void UserStrategy::RecordVideoAdLastTime() {
  Run();
  CPlayerPrefs::SetInt(LastVideoAdKey, ServerNow());
  CPlayerPrefs::Save();
}

void UserStrategy::ResetRetryCountForAd() { Run().retryCountForAd = 0; }
void UserStrategy::AddRetryCountForOnlineInterstialAd() { ++Run().retryCountForOnlineInterstialAd; }
int UserStrategy::RetryCountForAd() { return Run().retryCountForAd; }
int UserStrategy::RetryCountForOnlineInterstialAd() {
  return Run().retryCountForOnlineInterstialAd;
}

}  // namespace mirelune
