/*
 * Turns the game's requests into calls, by method name, on classes of the phone's host layer, and
 * turns the answers back into C++ values. A static method takes a handle from the per-run set and
 * passes it through Send or an Ask helper to CallHost, which answers none when the handle is empty
 * or no host is current. The Ask helpers then use their fallback, or read the answer strictly and
 * throw on an unexpected type. A missing class is therefore quiet, while a wrong answer type is
 * loud. The handles are shared state, so a host must be current before their first use.
 */
#include "host/platform_utils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "foundation/time/time_util.h"
#include "host/links/deep_link.h"

namespace mirelune {
namespace {

// The handles, made once a run in this order; the first class that the host lacks ends the making.
struct HostHandles {
  // Order matters: if the host lacks FirebaseAnalyticsHelper, the three handles before it are set,
  // while it and the three after it stay empty, even if the host has those later classes. Remote
  // settings then give their defaults. A class that some hosts lack belongs late in the list.
  HostClass activityClass;
  HostClass androidUtility;
  HostClass analyticsHelperClass;
  HostClass firebaseAnalyticsHelperClass;
  HostClass aggregateAnalytics;
  HostClass adBridgeClass;
  HostClass remoteConfigHelper;
  int buildNumber = 0;

  // Without a host every handle stays empty, and nothing fills them after this constructor has
  // run.
  HostHandles() {
    Host* host = Host::Current();
    if (!host) return;
    for (auto [handle, pattern] : {
             std::pair{&activityClass, host_classes::Activity},
             {&androidUtility, host_classes::Utility},
             {&analyticsHelperClass, host_classes::AnalyticsHelper},
             {&firebaseAnalyticsHelperClass, host_classes::FirebaseAnalyticsHelper},
             {&aggregateAnalytics, host_classes::AggregateAnalytics},
             {&adBridgeClass, host_classes::AdBridge},
             {&remoteConfigHelper, host_classes::RemoteConfigHelper},
         }) {
      // Named answers none only without a host, which the check above has excluded, so the
      // dereference holds. With the identifier "org.demo", "{0}.HostActivity" becomes
      // "org.demo.HostActivity".
      std::string name = *host_classes::Named(pattern);
      if (!host->HasClass(name)) return;
      *handle = std::move(name);
    }
  }
};

const HostHandles& Handles() { return PerRun<HostHandles>(); }

// Names the type that a host answer really has, for the error text in Expect.
std::string TypeName(const HostValue& value) {
  // The entries follow the order of HostValue's alternatives, since index() picks one by position;
  // a new or moved alternative needs the same change here.
  constexpr const char* names[] = {"nothing", "a boolean", "an integer", "a long integer",
                                   "a text"};
  return names[value.index()];
}

// Reads the value only if it holds exactly T; nothing is converted. An integer 5 where HostBool
// reads throws "The host answered an integer where a boolean was due.", and HostLong refuses a
// plain integer in the same way.
template <class T>
T Expect(const HostValue& value, const char* wanted) {
  if (const T* found = std::get_if<T>(&value)) return *found;
  throw std::runtime_error(
      fmt::format("The host answered {} where {} was due.", TypeName(value), wanted));
}

// A guarded call whose answer is of no use.
void Send(const HostClass& hostClass, const std::string& method,
          const std::vector<HostValue>& args = {}) {
  (void)CallHost(hostClass, method, args);
}

// The fallback stands in only when no call was made. A host method that answers nothing gives a
// value without a boolean in it, and HostBool throws on that.
bool AskBool(const HostClass& hostClass, const std::string& method, bool fallback,
             const std::vector<HostValue>& args = {}) {
  const std::optional<HostValue> answer = CallHost(hostClass, method, args);
  return answer ? HostBool(*answer) : fallback;
}

// Same rule as AskBool: the fallback covers an absent class or host, not an answer of the wrong
// type.
int AskInt(const HostClass& hostClass, const std::string& method, int fallback,
           const std::vector<HostValue>& args = {}) {
  const std::optional<HostValue> answer = CallHost(hostClass, method, args);
  return answer ? HostInt(*answer) : fallback;
}

// None has two causes that the caller cannot tell apart: no call was made, or the host answered
// nothing.
std::optional<std::string> AskText(const HostClass& hostClass, const std::string& method,
                                   const std::vector<HostValue>& args = {}) {
  const std::optional<HostValue> answer = CallHost(hostClass, method, args);
  return answer ? HostText(*answer) : std::nullopt;
}

// For the operations whose answer is "" without a host; an absent text reads as "" too.
std::string AskTextOrEmpty(const HostClass& hostClass, const std::string& method,
                           const std::vector<HostValue>& args = {}) {
  return AskText(hostClass, method, args).value_or("");
}

}  // namespace

// The pattern arrives as a run-time pointer, so fmt::runtime is needed to get past fmt's
// compile-time format check; a malformed pattern would throw when this runs.
std::optional<std::string> host_classes::Named(const char* pattern) {
  Host* host = Host::Current();
  if (!host) return std::nullopt;
  return fmt::format(fmt::runtime(pattern), host->ApplicationId());
}

// The outer optional tells whether a call was made, and the HostValue inside tells what came back.
// A method that returns nothing therefore gives a filled optional, not none.
std::optional<HostValue> CallHost(const HostClass& hostClass, const std::string& method,
                                  const std::vector<HostValue>& args) {
  Host* host = Host::Current();
  if (!hostClass || !host) return std::nullopt;
  return host->Call(*hostClass, method, args);
}

// The one reader that accepts an empty answer, because a host text may be absent; a number or
// boolean still throws.
std::optional<std::string> HostText(const HostValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return Expect<std::string>(value, "a text");
}

bool HostBool(const HostValue& value) { return Expect<bool>(value, "a boolean"); }
int HostInt(const HostValue& value) { return Expect<int>(value, "an integer"); }
std::int64_t HostLong(const HostValue& value) {
  return Expect<std::int64_t>(value, "a long integer");
}

// Returns a copy of the handle, which other code can pass to CallHost itself.
HostClass PlatformUtils::ActivityClass() { return Handles().activityClass; }

std::optional<std::string> PlatformUtils::GetTestUserGroup(const std::string& testId) {
  return AskText(Handles().analyticsHelperClass, "getTestUserGroup", {testId});
}

// The log line is written even when the handle is empty and nothing was sent, so it shows that an
// event was raised, not that the host took it.
void PlatformUtils::ReportEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
  Send(Handles().analyticsHelperClass, "sendEvents", {category, action, label});
  Log("Analytics.SE: {},{},{}", category, action, label);
}

void PlatformUtils::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                        const std::string& label) {
  Send(Handles().analyticsHelperClass, "sendRealTimeEvents", {category, action, label});
}

void PlatformUtils::ReportEventByFireBase(const std::string& eventName,
                                          const std::string& paramsJson) {
  Send(Handles().firebaseAnalyticsHelperClass, "sendEvent", {eventName, paramsJson});
}

void PlatformUtils::LogFBEvent(const std::string& name) {
  Send(Handles().activityClass, "logEvent", {name});
}

// The id goes out as text, 12 as "12"; passed as it is, it would reach the host as an integer
// argument.
void PlatformUtils::LogAggregateEvent(int id, const std::string& paramsString) {
  Send(Handles().aggregateAnalytics, "logEvent", {std::to_string(id), paramsString});
}

void PlatformUtils::ContactUs() { Send(Handles().activityClass, "sendFeedback"); }
void PlatformUtils::RateUs() { Send(Handles().activityClass, "gotoGooglePlayPage"); }

std::string PlatformUtils::GetVersionName() {
  return AskTextOrEmpty(Handles().activityClass, "getVersionName");
}

void PlatformUtils::ShareApp() { Send(Handles().activityClass, "shareApp"); }

void PlatformUtils::ShareContent(const std::string& content) {
  Send(Handles().activityClass, "shareContent", {content});
}

// The handle is tested before the share content is built, so DeepLink does no work when there is
// no class to receive it.
void PlatformUtils::ShareLevel(const std::string& levelId) {
  const HostClass& utility = Handles().androidUtility;
  if (!utility) return;
  const ShareLevelContent share = DeepLink::MakeShareContent(levelId);
  Send(utility, "shareContent", {share.Title, share.Content});
}

std::string PlatformUtils::GetReferKeyword() {
  return AskTextOrEmpty(Handles().activityClass, "getUserKeyword");
}

void PlatformUtils::RecordLog(const std::string& str) {
  Send(Handles().androidUtility, "log", {str});
}

// False also stands for an absent host class, so a caller cannot read it as the host's own
// refusal.
bool PlatformUtils::ShowRatingIfNecessary() {
  return AskBool(Handles().androidUtility, "ratingUsOnTrigger", false);
}

bool PlatformUtils::IsFromHintNotify() {
  return AskBool(Handles().activityClass, "isFromHintNotify", false);
}

bool PlatformUtils::IsFromUnlimitedEnergyNotify() {
  return AskBool(Handles().activityClass, "isFromUnlimitedEnergyNotify", false);
}

bool PlatformUtils::IsFromNewChapterNotify() {
  return AskBool(Handles().activityClass, "isFromNewChapterNotify", false);
}

bool PlatformUtils::IsFromClueNotify() {
  return AskBool(Handles().activityClass, "isFromClueNotify", false);
}

std::string PlatformUtils::CompressImage(const std::string& path) {
  return AskTextOrEmpty(Handles().androidUtility, "compressImage", {path});
}

// The Record methods from here on push one value each to the activity and read nothing back.
// Numbers travel as integers, unlike the id in LogAggregateEvent.
void PlatformUtils::RecordHearts(int heart) {
  Send(Handles().activityClass, "recordHearts", {heart});
}

// The host spells this method so.
void PlatformUtils::RecordCurPlayLevel(int level) {
  Send(Handles().activityClass, "recordCurrnetPlayLevel", {level});
}

void PlatformUtils::RecordNextChapterTitle(const std::string& title) {
  Send(Handles().activityClass, "recordNextChapterTitle", {title});
}

void PlatformUtils::RecordLeftClueCount(int count) {
  Send(Handles().activityClass, "recordLeftClueCount", {count});
}

void PlatformUtils::RecordMaxPassedLevel(int level) {
  Send(Handles().activityClass, "recordMaxPassedLevel", {level});
}

void PlatformUtils::RecordMaxLevelCount(int count) {
  Send(Handles().activityClass, "recordMaxLevelCount", {count});
}

// The one yes-or-no question here that falls back to true: without the activity class,
// notifications count as switched on.
bool PlatformUtils::IsNotificationOn() {
  return AskBool(Handles().activityClass, "isNotificationOn", true);
}

void PlatformUtils::SetIsNotificationOn(bool on) {
  Send(Handles().activityClass, "setIsNotificationOn", {on});
}

int PlatformUtils::GetBuildNumber() { return Handles().buildNumber; }

int PlatformUtils::GetDoubleTestMode() {
  return AskInt(Handles().activityClass, "getDoubleTestMode", 0);
}

int PlatformUtils::GetRetentionTestMode() {
  return AskInt(Handles().activityClass, "getRetentionTestMode", 0);
}

bool PlatformUtils::IsUserBehaviorLogEnable() {
  return AskBool(Handles().activityClass, "isUserBehaviorLogEnable", false);
}

bool PlatformUtils::IsFucEnableByRemoteKey(const std::string& key) {
  return AskBool(Handles().remoteConfigHelper, "isKeyEnable", false, {key});
}

// The default stays here: the host answers for the key alone.
int PlatformUtils::GetValueByRemoteKey(const std::string& key, int defaultValue) {
  // The default is returned only when no call was made. Once the class is there, its integer
  // stands, even for a key that the host does not know.
  return AskInt(Handles().remoteConfigHelper, "getValueByKey", defaultValue, {key});
}

std::optional<std::string> PlatformUtils::getConfigString() { return getConfigString(0); }

// The host takes its arguments by position. The flag is the eleventh and travels as text, so an
// isForce of 1 goes out as "1"; changing the number of entries before it would shift it.
std::optional<std::string> PlatformUtils::getConfigString(int isForce) {
  std::vector<HostValue> args(10, std::string());
  args.emplace_back(std::to_string(isForce));
  return AskText(Handles().activityClass, "getConfigString", args);
}

void PlatformUtils::ShowToast(const std::string& msg) {
  Send(Handles().activityClass, "showToast", {msg});
}

void PlatformUtils::Logcat(const std::string& msg) {
  Send(Handles().androidUtility, "logcat", {msg});
}

void PlatformUtils::showToastNoAds() { ShowToast("Ads is not available, try again later."); }

// Notifications are the host's own business here.
void PlatformUtils::RequestNotification() {}
void PlatformUtils::RequestNotificationOnLevelStart(int) {}

bool PlatformUtils::IsAppInstalled(const std::string& pkg_appStoreId) {
  return AskBool(Handles().androidUtility, "isAppInstalled", false, {pkg_appStoreId});
}

// False means either that the host said no or that no call was made. The offers in this program
// ignore the answer and report the tap regardless.
bool PlatformUtils::OpenInMarket(const std::string& url) {
  return AskBool(Handles().androidUtility, "openInMarketWithUrl", false, {url});
}

std::optional<std::string> PlatformUtils::GetHttpHeader() {
  return AskText(Handles().androidUtility, "getHttpHeader");
}

// Four texts matched by position, so callers turn numeric ids into text first and must keep this
// order.
void PlatformUtils::TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                                           const std::string& analyticsCate,
                                           const std::string& adId) {
  Send(Handles().androidUtility, "trackTrVideoAdClickLog", {appId, pkg, analyticsCate, adId});
}

// Gives Unix seconds. The host answers in milliseconds as a long integer, and the division drops
// the rest: 1700000123456 becomes 1700000123. Without a host the quit is taken to be 600 seconds
// before the server's present time, so a present of 1700000600 gives 1700000000.
std::int64_t PlatformUtils::GetLastQuitTime() {
  const std::optional<HostValue> answer = CallHost(Handles().androidUtility, "GetLastQuitTime");
  if (!answer) return TimeUtil::GetCurrentServerUnixTimeStamp() - QuitTimeFallbackSeconds;
  return HostLong(*answer) / 1000;
}

void PlatformUtils::PrintLog(const std::string& msg) {
  Send(Handles().adBridgeClass, "logMsg", {msg});
}

void PlatformUtils::SyncTime() { Send(Handles().androidUtility, "syncTimestamp"); }
void PlatformUtils::HidePlatformSplash() { Send(Handles().activityClass, "hideAndroidSplash"); }
bool PlatformUtils::IsNotchScreen() { return false; }

}  // namespace mirelune
