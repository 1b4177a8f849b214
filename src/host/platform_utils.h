// The one way into the phone's host layer: guarded calls that give a fixed answer without a host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/host.h"

namespace mirelune {

// A host class as the game holds it: its full name, or none when the host lacks it.
using HostClass = std::optional<std::string>;

// The names that the host layer gives its classes; "{0}" is the application identifier.
namespace host_classes {
inline constexpr const char* Activity = "{0}.HostActivity";
inline constexpr const char* Utility = "{0}.util.Utility";
inline constexpr const char* AnalyticsHelper = "{0}.analytics.AnalyticsHelper";
inline constexpr const char* FirebaseAnalyticsHelper = "{0}.analytics.FirebaseAnalyticsHelper";
inline constexpr const char* AggregateAnalytics = "{0}.analytics.AggregateAnalytics";
inline constexpr const char* AdBridge = "{0}.adbridge.VideoAdBridge";
inline constexpr const char* RemoteConfigHelper = "{0}.config.RemoteConfigHelper";

// The pattern with the host's application identifier put in; none without a host.
std::optional<std::string> Named(const char* pattern);
}  // namespace host_classes

// Calls a host class's method, or answers none when the class is absent. A failure inside the
// host's method reaches the caller unchanged.
std::optional<HostValue> CallHost(const HostClass& hostClass, const std::string& method,
                                  const std::vector<HostValue>& args = {});

// Reads a host answer of the type that its method promises; any other answers fail.
std::optional<std::string> HostText(const HostValue& value);
bool HostBool(const HostValue& value);
int HostInt(const HostValue& value);
std::int64_t HostLong(const HostValue& value);

class PlatformUtils {
 public:
  // Test groups of the host's analytics.
  static constexpr const char* ABT_CHALLENGE_GUIDE2 = "129";
  static constexpr const char* ABT_LEVEL_TEST = "130";

  static constexpr int QuitTimeFallbackSeconds = 600;

  static HostClass ActivityClass();

  static std::optional<std::string> GetTestUserGroup(const std::string& testId);
  static void ReportEvent(const std::string& category, const std::string& action,
                          const std::string& label);
  static void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                  const std::string& label);
  static void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson);
  static void LogFBEvent(const std::string& name);
  static void LogAggregateEvent(int id, const std::string& paramsString);

  static void ContactUs();
  static void RateUs();
  static std::string GetVersionName();
  static void ShareApp();
  static void ShareContent(const std::string& content);
  static void ShareLevel(const std::string& levelId);
  static std::string GetReferKeyword();
  static void RecordLog(const std::string& str);
  static bool ShowRatingIfNecessary();

  static bool IsFromHintNotify();
  static bool IsFromUnlimitedEnergyNotify();
  static bool IsFromNewChapterNotify();
  static bool IsFromClueNotify();

  static std::string CompressImage(const std::string& path);
  static void RecordHearts(int heart);
  static void RecordCurPlayLevel(int level);
  static void RecordNextChapterTitle(const std::string& title);
  static void RecordLeftClueCount(int count);
  static void RecordMaxPassedLevel(int level);
  static void RecordMaxLevelCount(int count);
  static bool IsNotificationOn();
  static void SetIsNotificationOn(bool on);

  static int GetBuildNumber();
  static int GetDoubleTestMode();
  static int GetRetentionTestMode();
  static bool IsUserBehaviorLogEnable();
  static bool IsFucEnableByRemoteKey(const std::string& key);
  static int GetValueByRemoteKey(const std::string& key, int defaultValue);
  static std::optional<std::string> getConfigString();
  static std::optional<std::string> getConfigString(int isForce);

  static void ShowToast(const std::string& msg);
  static void Logcat(const std::string& msg);
  static void showToastNoAds();
  static void RequestNotification();
  static void RequestNotificationOnLevelStart(int displayLevel);
  static bool IsAppInstalled(const std::string& pkg_appStoreId);
  static bool OpenInMarket(const std::string& url);
  static std::optional<std::string> GetHttpHeader();
  static void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                                     const std::string& analyticsCate, const std::string& adId);
  static std::int64_t GetLastQuitTime();
  static void PrintLog(const std::string& msg);
  static void SyncTime();
  static void HidePlatformSplash();
  static bool IsNotchScreen();
};

}  // namespace mirelune
