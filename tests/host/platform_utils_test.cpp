/*
 * Pins the contract between the facade and the host: which class and method each operation calls,
 * with which arguments, how the answer is turned into a result and what is given without a host.
 * Operations builds a table of rows that one test runs twice, first with the fake host and then on
 * an engine launched without it. The remaining tests cover fixed answers, a missing host class,
 * the header port and failures thrown by the host. Results are compared as text made by the Shown
 * overloads.
 */
#include <fmt/core.h>

#include <functional>

#include "foundation/ports.h"
#include "foundation/time/time_util.h"
#include "host/foundation_plugs.h"
#include "host/links/app_start_bridge.h"
#include "host/platform_utils.h"
#include "host/videos/android_ad_bridge.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

// Quotes keep an empty text, shown as '', apart from no text at all, shown as absent. Several
// operations differ in just that when there is no host.
std::string Shown(const std::optional<std::string>& text) {
  return text ? "'" + *text + "'" : "absent";
}
std::string Shown(const std::string& text) { return "'" + text + "'"; }
// A bare string literal passed to Shown would land here, because a pointer converts to bool before
// it converts to std::string. Pass a std::string.
std::string Shown(bool on) { return on ? "true" : "false"; }
// Both integer widths have an overload of their own, so that neither an int nor a 64-bit result
// makes the call ambiguous among the number and bool versions.
std::string Shown(std::int64_t number) { return std::to_string(number); }
std::string Shown(int number) { return std::to_string(number); }

// Every operation of the facade and of the bridges' own handles: the host class and method it
// calls with its arguments, what it gives for the host's answer, and what it gives without a host.
struct Operation {
  std::string name;
  // HostClassNamed puts the identifier in front, so "util.Utility" is compared as
  // "town.test.game.util.Utility".
  std::string hostClass;  // After the application identifier.
  std::string method;
  std::vector<HostValue> args;
  // An empty value stands for no answer, the same as the fake host gives for a method it has not
  // been told about.
  HostValue answer;         // What the host answers.
  std::string withAnswer;   // What the operation then gives; "" for an operation without result.
  std::string withoutHost;  // What it gives without a host.
  // Performs the operation and gives its result as text. The same function serves both passes, so
  // it must not depend on a host being there.
  std::function<std::string()> run;
};

class Facade : public HostTest {};

// The rows for the ad bridge keep a reference to it, so a table must not be used after its bridge
// is gone. Each engine needs a table built from its own bridge.
std::vector<Operation> Operations(AndroidAdBridge& bridge) {
  using P = PlatformUtils;
  const std::string text = "x";
  // Wraps a call without a result so that it fits a row's run and gives "". The inner lambda holds
  // its own copy of the call, because it is stored in the table and outlives this parameter.
  const auto none = [](auto call) {
    return [call] {
      call();
      return std::string();
    };
  };
  const std::vector<HostValue> noArgs;
  // Eleven arguments in all: ten empty texts and a last one that is "0" by default. The
  // parentheses matter, since they ask for ten copies.
  std::vector<HostValue> configArgs(10, std::string());
  configArgs.emplace_back(std::string("0"));
  std::vector<HostValue> forcedArgs = configArgs;
  // The two argument lists differ in the last place alone, where getConfigString(1) sends "1".
  forcedArgs.back() = std::string("1");

  // Where an operation has a result, the host's answer is mostly chosen to differ from the
  // default, so a lost answer shows up. IsNotificationOn is answered false because it defaults to
  // true, and GetValueByRemoteKey is answered 0 against a default of 7, so a zero must be kept and
  // not taken for a missing value. GetLastQuitTime turns 1999 into 1 by whole division by 1000;
  // without a host it gives the server time less 600 seconds, worked out as the table is built, so
  // no frame may run before the row does.
  return {
      {"GetTestUserGroup",
       "analytics.AnalyticsHelper",
       "getTestUserGroup",
       {text},
       std::string("b"),
       "'b'",
       "absent",
       [=] { return Shown(P::GetTestUserGroup(text)); }},
      {"ReportEvent",
       "analytics.AnalyticsHelper",
       "sendEvents",
       {"c", "a", "l"},
       {},
       "",
       "",
       none([] { P::ReportEvent("c", "a", "l"); })},
      {"ReportRealTimeEvent",
       "analytics.AnalyticsHelper",
       "sendRealTimeEvents",
       {"c", "a", "l"},
       {},
       "",
       "",
       none([] { P::ReportRealTimeEvent("c", "a", "l"); })},
      {"ReportEventByFireBase",
       "analytics.FirebaseAnalyticsHelper",
       "sendEvent",
       {"e", "{}"},
       {},
       "",
       "",
       none([] { P::ReportEventByFireBase("e", "{}"); })},
      {"LogFBEvent", "HostActivity", "logEvent", {"n"}, {}, "", "", none([] {
         P::LogFBEvent("n");
       })},
      {"LogAggregateEvent",
       "analytics.AggregateAnalytics",
       "logEvent",
       {"42", "p"},
       {},
       "",
       "",
       none([] { P::LogAggregateEvent(42, "p"); })},
      {"ContactUs", "HostActivity", "sendFeedback", noArgs, {}, "", "", none(P::ContactUs)},
      {"RateUs", "HostActivity", "gotoGooglePlayPage", noArgs, {}, "", "", none(P::RateUs)},
      {"GetVersionName", "HostActivity", "getVersionName", noArgs, std::string("1.2"), "'1.2'",
       "''", [] { return Shown(P::GetVersionName()); }},
      {"ShareApp", "HostActivity", "shareApp", noArgs, {}, "", "", none(P::ShareApp)},
      {"ShareContent", "HostActivity", "shareContent", {"s"}, {}, "", "", none([] {
         P::ShareContent("s");
       })},
      {"ShareLevel",
       "util.Utility",
       "shareContent",
       {"I Bet You Can't Find All Differences!",
        "Come and find! #Mirelune. https://mirelune.town/share/level/123"},
       {},
       "",
       "",
       none([] { P::ShareLevel("123"); })},
      {"GetReferKeyword", "HostActivity", "getUserKeyword", noArgs, std::string("k"), "'k'", "''",
       [] { return Shown(P::GetReferKeyword()); }},
      {"RecordLog", "util.Utility", "log", {"r"}, {}, "", "", none([] { P::RecordLog("r"); })},
      {"ShowRatingIfNecessary", "util.Utility", "ratingUsOnTrigger", noArgs, true, "true", "false",
       [] { return Shown(P::ShowRatingIfNecessary()); }},
      {"IsFromHintNotify", "HostActivity", "isFromHintNotify", noArgs, true, "true", "false",
       [] { return Shown(P::IsFromHintNotify()); }},
      {"IsFromUnlimitedEnergyNotify", "HostActivity", "isFromUnlimitedEnergyNotify", noArgs, true,
       "true", "false", [] { return Shown(P::IsFromUnlimitedEnergyNotify()); }},
      {"IsFromNewChapterNotify", "HostActivity", "isFromNewChapterNotify", noArgs, true, "true",
       "false", [] { return Shown(P::IsFromNewChapterNotify()); }},
      {"IsFromClueNotify", "HostActivity", "isFromClueNotify", noArgs, true, "true", "false",
       [] { return Shown(P::IsFromClueNotify()); }},
      {"CompressImage",
       "util.Utility",
       "compressImage",
       {"/a.jpg"},
       std::string("/b.jpg"),
       "'/b.jpg'",
       "''",
       [] { return Shown(P::CompressImage("/a.jpg")); }},
      {"RecordHearts", "HostActivity", "recordHearts", {4}, {}, "", "", none([] {
         // Numbers reach the host as numbers here, whereas LogAggregateEvent sends its 42 as the
         // text "42". The comparison of arguments tells the two apart.
         P::RecordHearts(4);
       })},
      {"RecordCurPlayLevel", "HostActivity", "recordCurrnetPlayLevel", {7}, {}, "", "", none([] {
         // Method names are compared letter by letter, so recordCurrnetPlayLevel has to be spelled
         // the same way in the facade and here.
         P::RecordCurPlayLevel(7);
       })},
      {"RecordNextChapterTitle",
       "HostActivity",
       "recordNextChapterTitle",
       {"T"},
       {},
       "",
       "",
       none([] { P::RecordNextChapterTitle("T"); })},
      {"RecordLeftClueCount", "HostActivity", "recordLeftClueCount", {3}, {}, "", "", none([] {
         P::RecordLeftClueCount(3);
       })},
      {"RecordMaxPassedLevel", "HostActivity", "recordMaxPassedLevel", {9}, {}, "", "", none([] {
         P::RecordMaxPassedLevel(9);
       })},
      {"RecordMaxLevelCount", "HostActivity", "recordMaxLevelCount", {50}, {}, "", "", none([] {
         P::RecordMaxLevelCount(50);
       })},
      {"IsNotificationOn", "HostActivity", "isNotificationOn", noArgs, false, "false", "true",
       [] { return Shown(P::IsNotificationOn()); }},
      {"SetIsNotificationOn", "HostActivity", "setIsNotificationOn", {false}, {}, "", "", none([] {
         // Passed on as a boolean value, not as text or a number.
         P::SetIsNotificationOn(false);
       })},
      {"GetDoubleTestMode", "HostActivity", "getDoubleTestMode", noArgs, 2, "2", "0",
       [] { return Shown(P::GetDoubleTestMode()); }},
      {"GetRetentionTestMode", "HostActivity", "getRetentionTestMode", noArgs, 3, "3", "0",
       [] { return Shown(P::GetRetentionTestMode()); }},
      {"IsUserBehaviorLogEnable", "HostActivity", "isUserBehaviorLogEnable", noArgs, true, "true",
       "false", [] { return Shown(P::IsUserBehaviorLogEnable()); }},
      {"IsFucEnableByRemoteKey",
       "config.RemoteConfigHelper",
       "isKeyEnable",
       {"k"},
       true,
       "true",
       "false",
       [] { return Shown(P::IsFucEnableByRemoteKey("k")); }},
      {"GetValueByRemoteKey",
       "config.RemoteConfigHelper",
       "getValueByKey",
       {"k"},
       0,
       "0",
       "7",
       [] { return Shown(P::GetValueByRemoteKey("k", 7)); }},
      {"getConfigString()", "HostActivity", "getConfigString", configArgs, std::string("{}"),
       "'{}'", "absent", [] { return Shown(P::getConfigString()); }},
      {"getConfigString(1)", "HostActivity", "getConfigString", forcedArgs, HostValue(), "absent",
       "absent", [] { return Shown(P::getConfigString(1)); }},
      {"ShowToast", "HostActivity", "showToast", {"hi"}, {}, "", "", none([] {
         // The showToastNoAds row uses the same host method with a fixed text, so the two
         // operations differ in their argument alone.
         P::ShowToast("hi");
       })},
      {"Logcat", "util.Utility", "logcat", {"l"}, {}, "", "", none([] { P::Logcat("l"); })},
      {"showToastNoAds",
       "HostActivity",
       "showToast",
       {"Ads is not available, try again later."},
       {},
       "",
       "",
       none(P::showToastNoAds)},
      {"IsAppInstalled",
       "util.Utility",
       "isAppInstalled",
       {"pkg"},
       true,
       "true",
       "false",
       [] { return Shown(P::IsAppInstalled("pkg")); }},
      {"OpenInMarket",
       "util.Utility",
       "openInMarketWithUrl",
       {"u"},
       true,
       "true",
       "false",
       [] { return Shown(P::OpenInMarket("u")); }},
      {"GetHttpHeader", "util.Utility", "getHttpHeader", noArgs, std::string("h"), "'h'", "absent",
       [] { return Shown(P::GetHttpHeader()); }},
      {"TrackTrVideoAdClickLog",
       "util.Utility",
       "trackTrVideoAdClickLog",
       {"a", "p", "c", "d"},
       {},
       "",
       "",
       none([] { P::TrackTrVideoAdClickLog("a", "p", "c", "d"); })},
      {"GetLastQuitTime", "util.Utility", "GetLastQuitTime", noArgs, std::int64_t{1999}, "1",
       Shown(TimeUtil::GetCurrentServerUnixTimeStamp() - 600),
       [] { return Shown(P::GetLastQuitTime()); }},
      {"PrintLog", "adbridge.VideoAdBridge", "logMsg", {"m"}, {}, "", "", none([] {
         // This and the ad bridge's own logMsg end in the same host method. Shared words can
         // mislead elsewhere: GetReferKeyword of the facade asks getUserKeyword and falls back to
         // an empty text, while that of AppStartBridge asks getReferKeyword and falls back to
         // absent.
         P::PrintLog("m");
       })},
      {"SyncTime", "util.Utility", "syncTimestamp", noArgs, {}, "", "", none(P::SyncTime)},
      {"HidePlatformSplash",
       "HostActivity",
       "hideAndroidSplash",
       noArgs,
       {},
       "",
       "",
       none(P::HidePlatformSplash)},
      {"AndroidAdBridge.LoadAd",
       "adbridge.VideoAdBridge",
       "loadAd",
       {3},
       {},
       "",
       "",
       none([&bridge] { bridge.LoadAd(3); })},
      {"AndroidAdBridge.ShowAd",
       "adbridge.VideoAdBridge",
       "showAd",
       {10},
       {},
       "",
       "",
       none([&bridge] { bridge.ShowAd(10); })},
      {"AndroidAdBridge.IsAdLoaded",
       "adbridge.VideoAdBridge",
       "isAdLoaded",
       {7},
       true,
       "true",
       "false",
       [&bridge] { return Shown(bridge.IsAdLoaded(7)); }},
      {"AndroidAdBridge.IsAdLoadedWhenShow",
       "adbridge.VideoAdBridge",
       "isAdLoadedWhenShow",
       {9},
       true,
       "true",
       "false",
       [&bridge] { return Shown(bridge.IsAdLoadedWhenShow(9)); }},
      {"AndroidAdBridge.IsLoadAdOnVideoClose",
       "adbridge.VideoAdBridge",
       "isLoadAdOnVideoClose",
       {31},
       true,
       "true",
       "false",
       [&bridge] { return Shown(bridge.IsLoadAdOnVideoClose(31)); }},
      {"AndroidAdBridge.logMsg",
       "adbridge.VideoAdBridge",
       "logMsg",
       {"m"},
       {},
       "",
       "",
       none([&bridge] { bridge.logMsg("m"); })},
      {"AndroidAdBridge.GetTransferFlowAds", "adbridge.VideoAdBridge", "getTransferFlowAds", noArgs,
       std::string("[]"), "'[]'", "absent",
       [&bridge] { return Shown(bridge.GetTransferFlowAds()); }},
      {"AppStartBridge.GetLaunchUrl", "HostActivity", "getLaunchURLString", noArgs,
       std::string("app://giftcode?code=A"), "'app://giftcode?code=A'", "absent",
       [] { return Shown(AppStartBridge::GetLaunchUrl()); }},
      {"AppStartBridge.GetReferKeyword", "HostActivity", "getReferKeyword", noArgs,
       std::string("kw"), "'kw'", "absent",
       [] { return Shown(AppStartBridge::GetReferKeyword()); }},
  };
}

TEST_F(Facade, EveryOperationCallsItsHostMethodAndKeepsItsDefaultWithoutTheHost) {
  AndroidAdBridge& bridge = Make<AndroidAdBridge>("AndroidAdBridge");
  for (const Operation& operation : Operations(bridge)) {
    SCOPED_TRACE(operation.name);
    host.calls.clear();
    // The video milestones that a shown video counts ask the remote keys too.
    host.answers = {{"getValueByKey", 100}, {"isKeyEnable", false}};
    // Comes after the general answers so that a row can override them: the row for
    // GetValueByRemoteKey replaces 100 by 0. Assigning the whole map just before also drops the
    // previous row's answer.
    host.answers[operation.method] = operation.answer;
    EXPECT_EQ(operation.run(), operation.withAnswer);
    // Guards front() below, which must not be called on an empty list. As an assertion it ends the
    // whole test, so later rows are not run.
    ASSERT_FALSE(host.calls.empty());
    // The first call is the operation's own; further ones, such as the remote key questions that
    // follow a shown video, are left out of the comparison.
    const FakeHost::Record& call = host.calls.front();
    EXPECT_EQ(call.className, HostClassNamed(operation.hostClass));
    EXPECT_EQ(call.method, operation.method);
    EXPECT_EQ(call.args, operation.args);
  }

  // Ends the first engine and with it the node that the earlier bridge lives on, so the second
  // pass makes a new bridge and a new table.
  Launch(false);
  // Drops the last row's calls from the first pass, which would otherwise fail the check for an
  // empty record at the end.
  host.calls.clear();
  AndroidAdBridge& bare = Make<AndroidAdBridge>("AndroidAdBridge");
  for (const Operation& operation : Operations(bare)) {
    SCOPED_TRACE(operation.name);
    EXPECT_EQ(operation.run(), operation.withoutHost);
  }
  // One check after the loop covers every row, as nothing is cleared between them.
  EXPECT_TRUE(host.calls.empty());
}

// A host is present here, yet must not be asked. The record is not cleared first, so the launch
// itself must not have called the host either; HasClass leaves no entry in it.
TEST_F(Facade, AnswersThatNeedNoHostAreFixed) {
  EXPECT_EQ(PlatformUtils::GetBuildNumber(), 0);
  EXPECT_FALSE(PlatformUtils::IsNotchScreen());
  PlatformUtils::RequestNotification();
  PlatformUtils::RequestNotificationOnLevelStart(5);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Facade, TheFirstMissingClassLeavesItAndAllLaterHandlesAbsent) {
  // The constructor has already launched an engine with all classes present, so the gap takes
  // effect through a second launch.
  host.missing = {HostClassNamed("analytics.AnalyticsHelper")};
  Launch(true);
  host.answers = {{"getVersionName", std::string("2.0")}, {"getHttpHeader", std::string("h")}};
  // HostActivity and util.Utility still answer, so their handles must have been found before the
  // missing class was met.
  EXPECT_EQ(PlatformUtils::GetVersionName(), "2.0");
  EXPECT_EQ(PlatformUtils::GetHttpHeader(), "h");
  host.calls.clear();

  // Only the first of these calls belongs to the missing class. The others use classes the host
  // does have, yet stay silent because their handles come later, and the remote value falls back
  // to the given 9.
  PlatformUtils::ReportEvent("c", "a", "l");
  PlatformUtils::ReportEventByFireBase("e", "{}");
  PlatformUtils::LogAggregateEvent(1, "p");
  PlatformUtils::PrintLog("m");
  EXPECT_EQ(PlatformUtils::GetValueByRemoteKey("k", 9), 9);
  EXPECT_TRUE(host.calls.empty());
}

// The server requests take "Basic-Info" from the foundation's port; the host must fill it.
TEST_F(Facade, TheHostsIdentityReachesTheServerRequests) {
  PlugHostIntoFoundation();
  host.answers = {{"getHttpHeader", std::string("device=7")}};
  const HttpHeaderPort* identity = Plugged<HttpHeaderPort>();
  // An assertion, because the next line reads through the pointer.
  ASSERT_NE(identity, nullptr);
  EXPECT_EQ(identity->GetHttpHeader(), "device=7");

  // The same port object is asked again and must now give an empty text, so the header may not be
  // remembered from the first answer. The facade's own GetHttpHeader would report absent here; the
  // port turns that into "".
  host.answers.clear();  // An absent answer sends no header.
  EXPECT_EQ(identity->GetHttpHeader(), "");
}

// Two kinds of failure must get through: an exception thrown by the host, and an answer of the
// wrong type. The second has to be raised as a runtime_error too; the bad_variant_access of a
// plain std::get is not one and would not pass.
TEST_F(Facade, AFailureInsideTheHostReachesTheCaller) {
  struct Failing final : Host {
    std::string ApplicationId() const override { return "town.test.game"; }
    // Every class is reported present, so the handles exist and both operations really reach Call
    // instead of giving their defaults.
    bool HasClass(const std::string&) const override { return true; }
    HostValue Call(const std::string&, const std::string& method,
                   const std::vector<HostValue>&) override {
      if (method == "getVersionName") throw std::runtime_error("no such method");
      return std::string("a text where a boolean is due");
    }
    void OpenUrl(const std::string&) override {}
  } failing;
  engine.reset();
  // Built by hand, because Launch can pass on nothing but the fixture's own host or none.
  engine.emplace(Platform{clock, random, screen, folder.Path(), &failing, true});

  EXPECT_THROW(PlatformUtils::GetVersionName(), std::runtime_error);
  EXPECT_THROW(PlatformUtils::IsNotificationOn(), std::runtime_error);
}

}  // namespace
}  // namespace mirelune
