/*
 * Compares stored counters with remotely set thresholds and sends each milestone's events once,
 * remembering that in player prefs. The public methods work out a counter, pass it with a constant
 * Milestone to Run, and log what Run returns. Run handles the two channels one after the other,
 * each with its own threshold and flag, so one can fire long before the other. The video count
 * that LogVideoAdShow2 stores is also read by LogLogin as a condition.
 */
#include "host/analytics/remote_analytics.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/time/sync_time.h"
#include "foundation/time/time_util.h"
#include "host/analytics/analytic_helper.h"
#include "host/analytics/event_names.h"
#include "host/platform_utils.h"
#include "host/ports.h"

namespace mirelune {
namespace {

// One milestone: a social-network side behind a switch, and a side of the other channel.
struct Milestone {
  // The remote key of the threshold; the default beside it is handed over with the key at each
  // lookup.
  const char* fbThresholdKey;
  int fbDefault;
  const char* fbSwitchKey;
  // The tag is the first half of the stored flag's name, so changing it would make players who
  // already sent the event send it again.
  const char* fbTag;
  const char* fbEvent;
  const char* awThresholdKey;
  int awDefault;
  const char* awTag;
  const char* awEventPrefix;  // The threshold follows it.
};

constexpr Milestone LevelFinish{FirebaseRemoteKeys::KEY_FB_LEVEL_FINISH_VALUE,
                                50,
                                FirebaseRemoteKeys::KEY_FB_LEVEL_FINISH_LOG_ENABLE,
                                "fb_lf",
                                AppEventConstants::EVENT_NAME_LEVEL_FINISH,
                                FirebaseRemoteKeys::KEY_ADWORDS_LEVEL_FINISH_VALUE,
                                50,
                                "adw_lf",
                                "level_finish_"};
constexpr Milestone LfVideo{FirebaseRemoteKeys::KEY_FB_VIDEO_AD_VALUE,
                            1,
                            FirebaseRemoteKeys::KEY_FB_VIDEO_AD_ENABLE,
                            "fb_vas",
                            AppEventConstants::EVENT_LEVEL_FINISH_VIDEO,
                            FirebaseRemoteKeys::KEY_ADWORDS_VIDEO_AD_VALUE,
                            1,
                            "adw_vas",
                            "finish_video_"};
// This milestone and the next share one counter and one event prefix; their tags keep the flags
// apart, and the threshold tells their events apart, as in "reward_video_25" and
// "reward_video_40".
constexpr Milestone Video2{FirebaseRemoteKeys::KEY_FB_VIDEO_AD_VALUE2,
                           25,
                           FirebaseRemoteKeys::KEY_FB_VIDEO_AD_ENABLE2,
                           "fb_rv1",
                           AppEventConstants::EVENT_VIDEO_SHOWN1,
                           FirebaseRemoteKeys::KEY_ADWORDS_VIDEO_AD_VALUE2,
                           25,
                           "adw_rv1",
                           "reward_video_"};
constexpr Milestone Video3{FirebaseRemoteKeys::KEY_FB_VIDEO_AD_VALUE3,
                           40,
                           FirebaseRemoteKeys::KEY_FB_VIDEO_AD_ENABLE3,
                           "fb_rv2",
                           AppEventConstants::EVENT_VIDEO_SHOWN2,
                           FirebaseRemoteKeys::KEY_ADWORDS_VIDEO_AD_VALUE3,
                           40,
                           "adw_rv2",
                           "reward_video_"};
// Counts days with a login rather than starts of the game, and LogLogin adds a condition on
// videos.
constexpr Milestone Login{FirebaseRemoteKeys::KEY_LOGIN_FB_VALUE,
                          3,
                          FirebaseRemoteKeys::KEY_LOGIN_FB_LOG_ENABLE,
                          "fb_lgn",
                          AppEventConstants::EVENT_LOGIN,
                          FirebaseRemoteKeys::KEY_ADWORDS_LOGIN_VALUE,
                          3,
                          "adw_lgn",
                          "home_start_"};

// What one pass over a milestone saw, for its log line.
struct Seen {
  // Covers the social-network side only; the other side has no switch.
  bool enabled;
  int fbThreshold;
  int awThreshold;
};

const char* Written(bool on) { return on ? "True" : "False"; }

// `extra` is the further condition that both sides need. `onFacebookSent` runs just before the
// social network's event goes out.
Seen Run(const Milestone& milestone, int counter, bool extra,
         const std::function<void()>& onFacebookSent = {}) {
  // Read afresh on each pass, so a remote change applies from the next call on.
  const int fbThreshold =
      PlatformUtils::GetValueByRemoteKey(milestone.fbThresholdKey, milestone.fbDefault);
  const bool enabled = PlatformUtils::IsFucEnableByRemoteKey(milestone.fbSwitchKey);
  // The threshold is part of the flag, as in "fb_lf_50". If the remote value moves to 60, the flag
  // becomes "fb_lf_60", which is not yet set, and the milestone can be sent again at the new
  // threshold.
  const std::string fbFlag =
      RemoteAnalytics::GetRecordLog(milestone.fbTag, std::to_string(fbThreshold));
  // At or above, not equal: a counter that passed the threshold while the switch was off or the
  // extra condition failed still sends on a later pass.
  if (!CPlayerPrefs::GetBool(fbFlag) && enabled && counter >= fbThreshold && extra) {
    if (onFacebookSent) onFacebookSent();
    PlatformUtils::LogFBEvent(milestone.fbEvent);
    CPlayerPrefs::SetBool(fbFlag, true);
    // Saved at once, so that the flag outlives a sudden end of the game and the event is not
    // repeated.
    CPlayerPrefs::Save();
  }

  const int awThreshold =
      PlatformUtils::GetValueByRemoteKey(milestone.awThresholdKey, milestone.awDefault);
  const std::string awFlag =
      RemoteAnalytics::GetRecordLog(milestone.awTag, std::to_string(awThreshold));
  // Does not ask the switch, so this side sends even when the social network's side is turned off.
  if (!CPlayerPrefs::GetBool(awFlag) && counter >= awThreshold && extra) {
    // The threshold, not the counter, goes into the name: a counter of 53 against a threshold of
    // 50 still sends "level_finish_50".
    FirebaseAnalyticsUtil::SendEvent(milestone.awEventPrefix + std::to_string(awThreshold),
                                     RemoteAnalytics::GetFirebaseInfo());
    CPlayerPrefs::SetBool(awFlag, true);
    CPlayerPrefs::Save();
  }
  return {enabled, fbThreshold, awThreshold};
}

void PrintSeen(const char* head, int count, const char* switchName, const char* fbName,
               const char* awName, const Seen& seen) {
  PlatformUtils::PrintLog(fmt::format("{}{} {}:{} {}:{} {}:{}", head, count, switchName,
                                      Written(seen.enabled), fbName, seen.fbThreshold, awName,
                                      seen.awThreshold));
}

}  // namespace

// Takes the level itself as the counter, so nothing is stored here but the flags.
void RemoteAnalytics::OnLevelFinish(int level) {
  const Seen seen = Run(LevelFinish, level, true, [level] {
    PlatformUtils::PrintLog(fmt::format("OnLevelFinish level:{}", level));
  });
  PrintSeen("OnLevelFinish level:", level, "IsLevelFinishLogEnable", "fbLowLevelValue",
            "adwordsLowLevelValue", seen);
}

void RemoteAnalytics::LogLFVideoAdShow() {
  const int stored = CPlayerPrefs::GetInt(LfVideoCountKey, 0);
  // A stored 5000 still counts up to 5001; from then on calls return before any milestone is
  // looked at.
  if (stored > CountCap) return;
  const int count = stored + 1;
  const Seen seen = Run(LfVideo, count, true);
  CPlayerPrefs::SetInt(LfVideoCountKey, count);
  CPlayerPrefs::Save();
  PrintSeen("LogLFVideoAdShow count:", count, "IsVideoAdLogEnable", "fbVideoAdValue",
            "adwordsVideoAdValue", seen);
}

void RemoteAnalytics::LogVideoAdShow2() {
  // The same count decides in LogLogin whether enough videos were seen.
  const int stored = CPlayerPrefs::GetInt(VideoCountKey, 0);
  if (stored > CountCap) return;
  const int count = stored + 1;
  const Seen seen = Run(Video2, count, true);
  // Gets the count already raised and must not raise it itself, or one video would count twice.
  LogVideoAdShow3(count);
  CPlayerPrefs::SetInt(VideoCountKey, count);
  CPlayerPrefs::Save();
  PrintSeen("LogVideoAdShow2 count:", count, "IsVideoAdLogEnable2", "fbVideoAdValue",
            "adwordsVideoAdValue", seen);
}

void RemoteAnalytics::LogVideoAdShow3(int count) {
  const Seen seen = Run(Video3, count, true);
  PrintSeen("LogVideoAdShow3 count:", count, "IsVideoAdLogEnable3", "fbVideoAdValue",
            "adwordsVideoAdValue", seen);
}

void RemoteAnalytics::LogLogin() {
  int days = CPlayerPrefs::GetInt(LoginDaysKey, 0);
  const int videos = CPlayerPrefs::GetInt(VideoCountKey, 0);
  // Without a stored date the comparison runs against year 1, long before any real login.
  const DateTime last = CPlayerPrefs::GetDateTime(LastLoginDateKey, DateTime{1, 1, 1});
  const SyncTime* clock = SyncTime::Instance();
  // Prefers server time, and falls back to the device's clock while there is no SyncTime instance.
  const DateTime now = clock ? clock->ServerTime() : DateTime::Now();
  if (TimeUtil::CalculateDays(now, last) > 0) {
    // The date moves only when a new day is counted, so further logins on that day leave the count
    // alone.
    CPlayerPrefs::SetDateTime(LastLoginDateKey, now);
    ++days;
  }
  // The stored count stays at 99: a later day raises the local copy to 100 and returns before it
  // is written.
  if (days > LoginDayCap) return;
  // Both channels also need at least two counted videos. A player with three days but one video
  // sends nothing yet, and does so at a login after the second video.
  const Seen seen = Run(Login, days, videos > 1);
  CPlayerPrefs::SetInt(LoginDaysKey, days);
  CPlayerPrefs::Save();
  PrintSeen("LogLogin count:", days, "IsLoginFBLogEnable", "loginFBLogValue", "adwordsLogValue",
            seen);
}

// Has no counter or threshold, so it does not go through Run; the fixed second half gives one
// lasting flag for each channel, such as "adw_rate_us_5".
void RemoteAnalytics::LogRateUs() {
  const bool enabled =
      PlatformUtils::IsFucEnableByRemoteKey(FirebaseRemoteKeys::KEY_FB_RATEUS_ENABLE);
  const std::string fbFlag = GetRecordLog("fb_rate_us", "5");
  if (!CPlayerPrefs::GetBool(fbFlag) && enabled) {
    PlatformUtils::LogFBEvent(AppEventConstants::EVENT_RATE_US);
    CPlayerPrefs::SetBool(fbFlag, true);
    CPlayerPrefs::Save();
  }
  // Stands outside the switch check above, so this event goes out either way.
  const std::string awFlag = GetRecordLog("adw_rate_us", "5");
  if (!CPlayerPrefs::GetBool(awFlag)) {
    FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::EVENT_RATE_US, GetFirebaseInfo());
    CPlayerPrefs::SetBool(awFlag, true);
    CPlayerPrefs::Save();
  }
  PlatformUtils::PrintLog(fmt::format("LogRateUs IsFBRateusLogEnable:{}", Written(enabled)));
}

// Uses the catalogue's current level, where recordUserBehavior without a level uses the displayed
// one.
std::string RemoteAnalytics::GetFirebaseInfo() {
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  return FirebaseAnalyticsUtil::InfoJson(catalogue ? catalogue->CurrentLevel() : 1);
}

std::string RemoteAnalytics::GetRecordLog(const std::string& key1, const std::string& key2) {
  return key1 + "_" + key2;
}

// Expects the whole flag name, as GetRecordLog joins it, not a tag alone.
bool RemoteAnalytics::IsRecordLog(const std::string& key) { return CPlayerPrefs::GetBool(key); }

void RemoteAnalytics::SetRecordLog(const std::string& key) {
  CPlayerPrefs::SetBool(key, true);
  CPlayerPrefs::Save();
}

int RemoteAnalytics::GetLoginCountFBValue() {
  return PlatformUtils::GetValueByRemoteKey(FirebaseRemoteKeys::KEY_LOGIN_COUNT_FB_VALUE, 5);
}

bool RemoteAnalytics::IsLoginCountFBLogEnable() {
  return PlatformUtils::IsFucEnableByRemoteKey(FirebaseRemoteKeys::KEY_LOGIN_COUNT_FB_LOG_ENABLE);
}

int RemoteAnalytics::GetLoginCountAdWordsValue() {
  return PlatformUtils::GetValueByRemoteKey(FirebaseRemoteKeys::KEY_ADWORDS_LOGIN_COUNT_VALUE, 5);
}

}  // namespace mirelune
