/*
 * Wraps the settings store with typed getters and setters, and builds the game's own counters,
 * one-time flags and timed windows on top of them. A getter returns its fallback when the key is
 * missing, so a new player's state lives in those fallbacks and not in the store. Bools are kept
 * as the ints 0 and 1, dates as text, and windows as an end time in Unix seconds compared with
 * Now. The basic setters do not save; most named operations save after writing, but the reward and
 * hint counters leave that to a later Save.
 */
#include "foundation/settings/player_prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "engine/device.h"
#include "foundation/ports.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/time/sync_time.h"
#include "foundation/time/time_util.h"

namespace mirelune {
namespace {

int Now() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

// "mm:ss" of what is left of a window, "00:00" once it has passed.
std::string ClockLeft(int end) {
  const int now = Now();
  // A missing end time reads as 0 and so shows as passed. Minutes are not turned into hours: 3725
  // s left gives 62:05.
  if (end < now) return "00:00";
  const int left = end - now;
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

// Counts from 0 when the key is missing and does not save, so a caller that needs the count on
// disk must call Save itself.
void AddOne(std::string_view key) { CPlayerPrefs::SetInt(key, CPlayerPrefs::GetInt(key, 0) + 1); }

void SetSaved(std::string_view key, bool value) {
  CPlayerPrefs::SetBool(key, value);
  CPlayerPrefs::Save();
}

}  // namespace

bool CPlayerPrefs::HasKey(std::string_view key) { return Settings().HasKey(key); }

int CPlayerPrefs::GetInt(std::string_view key, int fallback) {
  return HasKey(key) ? Settings().GetInt(key, fallback) : fallback;
}

void CPlayerPrefs::SetInt(std::string_view key, int value) { Settings().SetInt(key, value); }

float CPlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return HasKey(key) ? Settings().GetFloat(key, fallback) : fallback;
}

void CPlayerPrefs::SetFloat(std::string_view key, float value) { Settings().SetFloat(key, value); }

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return HasKey(key) ? Settings().GetString(key, fallback) : std::string(fallback);
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Settings().SetString(key, value);
}

bool CPlayerPrefs::GetBool(std::string_view key, bool fallback) {
  // Only a stored 1 is true; any other stored number is false. The fallback matters only while the
  // key is missing.
  return HasKey(key) ? Settings().GetInt(key, 0) == 1 : fallback;
}

void CPlayerPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::string CPlayerPrefs::FormatDate(const DateTime& date) {
  // Fixed widths with leading zeros, as in 2024-03-05 07:08:09. ParseDate reads this same layout,
  // so the two must change together.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day,
                     date.hour, date.minute, date.second);
}

std::optional<DateTime> CPlayerPrefs::ParseDate(std::string_view text) {
  DateTime date;
  char rest = 0;
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  // The last %c catches trailing text: a clean date fills six fields, one with something after it
  // fills seven, and a short one fewer. Only six is accepted.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &date.year, &date.month, &date.day,
                  &date.hour, &date.minute, &date.second, &rest) != 6) {
    return std::nullopt;
  }
  // A date that does not exist, such as 31 April, is no date.
  const DateTime settled = DateTime::FromUnix(static_cast<double>(date.ToUnix()));
  // The clock needs its own limits, because a time such as 10:75 would settle on the same day and
  // pass the comparison of dates.
  if (settled.year != date.year || settled.month != date.month || settled.day != date.day ||
      date.hour > 23 || date.minute > 59 || date.second > 59) {
    return std::nullopt;
  }
  return date;
}

DateTime CPlayerPrefs::GetDateTime(std::string_view key, std::optional<DateTime> fallback) {
  if (HasKey(key)) {
    // Text that does not parse is treated like a missing key. The order is then the caller's
    // fallback, the server time, and the device's time when no clock object exists.
    if (const std::optional<DateTime> stored = ParseDate(GetString(key))) return *stored;
  }
  if (fallback) return *fallback;
  if (const SyncTime* clock = SyncTime::Instance()) return clock->ServerTime();
  return DateTime::Now();
}

void CPlayerPrefs::SetDateTime(std::string_view key, std::optional<DateTime> value) {
  // No value removes the key, so the next read goes to the fallback. Neither branch saves.
  if (!value) {
    DeleteKey(key);
    return;
  }
  SetString(key, FormatDate(*value));
}

void CPlayerPrefs::DeleteKey(std::string_view key) { Settings().DeleteKey(key); }
void CPlayerPrefs::DeleteAll() { Settings().DeleteAll(); }
void CPlayerPrefs::Save() { Settings().Save(); }

void CPlayerPrefs::RecordInterstialShowTime() {
  SetInt(PrefKeys::LAST_SHOW_INTERSTIAL_AD_TIME, Now());
  Save();
}

bool CPlayerPrefs::IsOverInterstialInterval() {
  const int last = GetInt(PrefKeys::LAST_SHOW_INTERSTIAL_AD_TIME, 0);
  const ConfigPort* config = Plugged<ConfigPort>();
  const int interval = config ? config->GetInterstialInterval() : 0;
  // Strictly more than the interval must have passed: with 60 and a last show at 1000, 1060 is too
  // early and 1061 is enough. With no show recorded, last is 0 and the whole Unix time counts as
  // elapsed. Without a config the interval is 0.
  return interval < Now() - last;
}

// The end second itself is already outside the window.
bool CPlayerPrefs::IsInNoAdsTime() { return Now() < GetNoAdsEndTime(); }

int CPlayerPrefs::GetNoAdsEndTime() { return GetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, 0); }

void CPlayerPrefs::AddNoAdsEndTime() {
  // Extends a running window and restarts a passed one. With now at 900, an end of 1000 grows from
  // 1000, while an end of 500 counts from 900, so the idle time is not taken off the new window.
  SetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME,
         std::max(GetNoAdsEndTime(), Now()) + NoAdsWindowSeconds);
  Save();
}

std::string CPlayerPrefs::GetNoAdsTimeLeft() { return ClockLeft(GetNoAdsEndTime()); }

void CPlayerPrefs::AddRewardTimes() { AddOne(PrefKeys::APPEVENT_REWARD_VIDEO); }

void CPlayerPrefs::AddHintTimes() { AddOne(PrefKeys::APPEVENT_HINT); }

void CPlayerPrefs::RecordRewardedAdViewCount() {
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  // Without a catalogue the player counts as being on level 1. Past the limit the count stays
  // frozen at its last value.
  const int displayLevel = catalogue ? catalogue->GetDisplayLevel() : 1;
  if (displayLevel > RewardedAdCountUpToLevel) return;
  AddOne(PrefKeys::PREF_KEY_REWARDED_AD_VIEW_COUNT);
  Save();
}

int CPlayerPrefs::GetRewardedAdViewCount() {
  return GetInt(PrefKeys::PREF_KEY_REWARDED_AD_VIEW_COUNT, 0);
}

bool CPlayerPrefs::IsChallengeNewChange() {
  // A missing key reads as 1, so two calls of SetChallengeNewChangeRead bring it to 3 and end the
  // news. Further calls keep counting up, which changes nothing here.
  return GetInt(PrefKeys::PREF_KEY_CHALLENGE_NEW_BADGE, 1) < 3;
}

void CPlayerPrefs::SetChallengeNewChangeRead() {
  SetInt(PrefKeys::PREF_KEY_CHALLENGE_NEW_BADGE,
         GetInt(PrefKeys::PREF_KEY_CHALLENGE_NEW_BADGE, 1) + 1);
  Save();
}

bool CPlayerPrefs::IsNoAdsFirstTime() {
  // The true fallback makes a new player a first-timer until the flag is set to false;
  // IsFirstTimePlay works the same way.
  return GetBool(PrefKeys::PREF_KEY_NO_ADS_FIRST_TIME, true);
}
void CPlayerPrefs::SetNoAdsFirstTime(bool value) {
  SetSaved(PrefKeys::PREF_KEY_NO_ADS_FIRST_TIME, value);
}
bool CPlayerPrefs::IsFirstTimePlay() { return GetBool(PrefKeys::PREF_KEY_IS_FIRST_PLAY, true); }
void CPlayerPrefs::SetFirstTimePlay(bool value) {
  SetSaved(PrefKeys::PREF_KEY_IS_FIRST_PLAY, value);
}
bool CPlayerPrefs::EverUsedHint() { return GetBool(PrefKeys::PREF_KEY_EVER_USED_HINT); }
void CPlayerPrefs::SetUsedHint(bool value) { SetSaved(PrefKeys::PREF_KEY_EVER_USED_HINT, value); }
bool CPlayerPrefs::EverShowFreeCoinGuide() {
  return GetBool(PrefKeys::PREF_KEY_EVER_SHOW_FREE_COIN_GUIDE);
}
void CPlayerPrefs::SetShowFreeCoinGuide(bool value) {
  SetSaved(PrefKeys::PREF_KEY_EVER_SHOW_FREE_COIN_GUIDE, value);
}
bool CPlayerPrefs::EverShowEraserGuide() {
  return GetBool(PrefKeys::PREF_KEY_EVER_SHOW_ERASER_GUIDE);
}
void CPlayerPrefs::SetShowEraserGuide(bool value) {
  SetSaved(PrefKeys::PREF_KEY_EVER_SHOW_ERASER_GUIDE, value);
}
bool CPlayerPrefs::IsFreeSpinRewardUsed() {
  return GetBool(PrefKeys::PREF_KEY_IS_FREE_SPIN_REWARD_USED);
}
void CPlayerPrefs::SetFreeSpinRewardUsed(bool value) {
  SetSaved(PrefKeys::PREF_KEY_IS_FREE_SPIN_REWARD_USED, value);
}
bool CPlayerPrefs::IsShowDreamGuide() { return GetBool(PrefKeys::IS_SHOW_DREAM_GUIDE); }
void CPlayerPrefs::SetDreamGuideShow(bool value) { SetSaved(PrefKeys::IS_SHOW_DREAM_GUIDE, value); }
bool CPlayerPrefs::IsShowStageUpgradeGuide() {
  return GetBool(PrefKeys::IS_SHOW_STAGE_UPGRADE_GUIDE);
}
void CPlayerPrefs::SetStageGuideShow(bool value) {
  SetSaved(PrefKeys::IS_SHOW_STAGE_UPGRADE_GUIDE, value);
}
bool CPlayerPrefs::IsShowStickmanUpgradeGuide() {
  return GetBool(PrefKeys::IS_SHOW_STICKMAN_UPGRADE_GUIDE);
}
void CPlayerPrefs::SetStickmanGuideShow(bool value) {
  SetSaved(PrefKeys::IS_SHOW_STICKMAN_UPGRADE_GUIDE, value);
}
bool CPlayerPrefs::IsShowWPUpgradeGuide() {
  return GetBool(PrefKeys::IS_SHOW_WP_STAGE_UPGRADE_GUIDE);
}
void CPlayerPrefs::SetWPUpgradeGuideShow(bool value) {
  SetSaved(PrefKeys::IS_SHOW_WP_STAGE_UPGRADE_GUIDE, value);
}

// The fallback of 3 is the starting stock, and RemoveFreeSkipLevelChance relies on the same
// number.
int CPlayerPrefs::GetFreeSkipLevelChance() { return GetInt(PrefKeys::FREE_SKIP_LEVEL_COUNT, 3); }

void CPlayerPrefs::RemoveFreeSkipLevelChance() {
  // The first use finds no key and stores 2, which is the starting 3 less one. Later uses go 1, 0
  // and then stay at 0. Change the 2 here together with the 3 above.
  const int left = HasKey(PrefKeys::FREE_SKIP_LEVEL_COUNT)
                       ? std::max(GetInt(PrefKeys::FREE_SKIP_LEVEL_COUNT, 0) - 1, 0)
                       : 2;
  SetInt(PrefKeys::FREE_SKIP_LEVEL_COUNT, left);
  Save();
}

void CPlayerPrefs::RecordFloatPigShowTime() {
  SetInt(PrefKeys::PREF_LAST_FLOAT_PIG_SHOW_TIME, Now());
  Save();
}

// A player with no stored count has one free boost.
int CPlayerPrefs::GetFreeBoostTimes() { return GetInt(PrefKeys::PREF_FREE_BOOST_TIMES, 1); }

void CPlayerPrefs::AddFreeBoostTimes(int count) {
  // Adds to the starting boost too: adding 2 with no key stored writes 3.
  SetInt(PrefKeys::PREF_FREE_BOOST_TIMES, GetFreeBoostTimes() + count);
  Save();
}

void CPlayerPrefs::RemoveFreeBoostTimes() {
  const int times = GetFreeBoostTimes();
  // With no key stored this writes 0, which uses up the starting boost; a count at or below 0 is
  // written as 0.
  SetInt(PrefKeys::PREF_FREE_BOOST_TIMES, times <= 0 ? 0 : times - 1);
  Save();
}

int CPlayerPrefs::GetFreeCoinsEndTime() {
  return GetInt(PrefKeys::PREF_KEY_FREE_COINS_END_TIME, 0);
}

bool CPlayerPrefs::IsInFreeCoinsTime() { return Now() < GetFreeCoinsEndTime(); }

void CPlayerPrefs::AddFreeCoinsEndTime() {
  // Extends or restarts like AddNoAdsEndTime, with its own key and length.
  SetInt(PrefKeys::PREF_KEY_FREE_COINS_END_TIME,
         std::max(GetFreeCoinsEndTime(), Now()) + FreeCoinsWindowSeconds);
  Save();
}

std::string CPlayerPrefs::GetFreeCoinsClockTimeLeft() { return ClockLeft(GetFreeCoinsEndTime()); }

std::string CPlayerPrefs::GetFreeCoinsTimeLeft() {
  // The time is read once, so the check and the subtraction agree and the rest cannot turn
  // negative between them.
  const int end = GetFreeCoinsEndTime(), now = Now();
  if (end < now) return "00:00";
  const int left = end - now;
  // No leading zeros, unlike the clock form: 125 s gives 2min 5s. A passed window still answers
  // 00:00.
  return fmt::format("{}min {}s", left / 60, left % 60);
}

}  // namespace mirelune
