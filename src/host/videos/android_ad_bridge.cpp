/*
 * Passes ad requests to the host's bridge class and brings the host's messages back to the app.
 * OnCreate looks up the class, listens for the messages and lets VideoController fill the action
 * maps; after that, an ad message carries a view id as text, and RunFor turns it into the action
 * registered for that id. The class also stops and restarts game time around a video and keeps the
 * refer keyword in the player's preferences.
 */
#include "host/videos/android_ad_bridge.h"

#include "engine/core/time.h"
#include "engine/data/numbers.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/time/sync_time.h"
#include "host/analytics/remote_analytics.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {
namespace {

using Receiver = void (AndroidAdBridge::*)(const std::string&);

// Cuts at a letter's start, so the stored text stays valid UTF-8. With 255 one-byte letters and a
// two-byte one, the size is 257 and the cut starts at 256; the byte there continues a letter, so
// the cut moves back to 255 and the last letter goes as a whole.
std::string Capped(std::string keyword) {
  if (keyword.size() <= AndroidAdBridge::MaxKeywordBytes) return keyword;
  std::size_t end = AndroidAdBridge::MaxKeywordBytes;
  // A byte of the form 10xxxxxx continues the letter before it.
  while (end > 0 && (static_cast<unsigned char>(keyword[end]) & 0xC0) == 0x80) --end;
  keyword.resize(end);
  return keyword;
}

}  // namespace

void AndroidAdBridge::OnCreate() {
  ComponentSingleton::OnCreate();
  adBridgeClass = host_classes::Named(host_classes::AdBridge);
  // The class is tested once here, so the calls below need no test of their own.
  if (adBridgeClass && !Host::Current()->HasClass(*adBridgeClass)) adBridgeClass.reset();

  HostMessages& messages = HostMessages::Current();
  const auto listen = [&](const char* method, Receiver receiver) {
    messages.Listen(*this, ReceiverName, method,
                    [this, receiver](const std::string& text) { (this->*receiver)(text); });
  };
  // For messages whose text carries nothing the receiver needs; the text is dropped.
  const auto listenBare = [&](const char* method, void (AndroidAdBridge::*receiver)()) {
    messages.Listen(*this, ReceiverName, method,
                    [this, receiver](const std::string&) { (this->*receiver)(); });
  };
  listen("OnAdLoaded", &AndroidAdBridge::OnAdLoaded);
  listen("OnAdRewarded", &AndroidAdBridge::OnAdRewarded);
  listen("OnAdClicked", &AndroidAdBridge::OnAdClicked);
  listen("OnAdClosed", &AndroidAdBridge::OnAdClosed);
  listen("OnAdFailure", &AndroidAdBridge::OnAdFailure);
  listenBare("OnVideoShown", &AndroidAdBridge::OnVideoShown);
  listenBare("OnVideoClosed", &AndroidAdBridge::OnVideoClosed);
  listenBare("OnReUpdate", &AndroidAdBridge::OnReUpdate);
  listen("OnReferKeyword", &AndroidAdBridge::OnReferKeyword);
  listenBare("OnVideoUploaded", &AndroidAdBridge::OnVideoUploaded);
  listen("OnTimestampSynced", &AndroidAdBridge::OnTimestampSynced);

  // Fills the action maps through RegisterCallbacks. Until this has run, RunFor finds no entry and
  // an ad message does nothing.
  VideoController::Instance().Setup(*this);
}

void AndroidAdBridge::OnStart() {
  // A keyword already stored is kept. An empty answer is not stored, so GetKeyWord can ask the
  // host again later.
  if (CPlayerPrefs::HasKey(LAUNCHER_KEYWORD)) return;
  const std::string keyword = Capped(PlatformUtils::GetReferKeyword());
  if (keyword.empty()) return;
  CPlayerPrefs::SetString(LAUNCHER_KEYWORD, keyword);
  CPlayerPrefs::Save();
}

void AndroidAdBridge::LoadAd(int viewId) { (void)CallHost(adBridgeClass, "loadAd", {viewId}); }

void AndroidAdBridge::ShowAd(int viewId) {
  (void)CallHost(adBridgeClass, "showAd", {viewId});
  RemoteAnalytics::LogVideoAdShow2();
}

bool AndroidAdBridge::IsAdLoaded(int viewId) {
  const std::optional<HostValue> answer = CallHost(adBridgeClass, "isAdLoaded", {viewId});
  // No answer from the host counts as not loaded.
  return answer && HostBool(*answer);
}

bool AndroidAdBridge::IsAdLoadedWhenShow(int viewId) {
  const std::optional<HostValue> answer = CallHost(adBridgeClass, "isAdLoadedWhenShow", {viewId});
  return answer && HostBool(*answer);
}

bool AndroidAdBridge::IsLoadAdOnVideoClose(int viewId) {
  const std::optional<HostValue> answer = CallHost(adBridgeClass, "isLoadAdOnVideoClose", {viewId});
  return answer && HostBool(*answer);
}

void AndroidAdBridge::logMsg(const std::string& msg) {
  (void)CallHost(adBridgeClass, "logMsg", {msg});
}

std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() {
  const std::optional<HostValue> answer = CallHost(adBridgeClass, "getTransferFlowAds");
  return answer ? HostText(*answer) : std::nullopt;
}

std::string AndroidAdBridge::GetKeyWord() {
  if (CPlayerPrefs::HasKey(LAUNCHER_KEYWORD)) return CPlayerPrefs::GetString(LAUNCHER_KEYWORD);
  std::string keyword = Capped(PlatformUtils::GetReferKeyword());
  if (keyword.empty()) return "";
  CPlayerPrefs::SetString(LAUNCHER_KEYWORD, keyword);
  CPlayerPrefs::Save();
  return keyword;
}

void AndroidAdBridge::RunFor(const std::map<int, Action>& actions, const std::string& viewId) {
  // A text that is not a number is ignored, as is an id that nobody registered.
  const std::optional<int> id = ParseInt(viewId);
  if (!id) return;
  // Runs a copy, because the callback may register a new action for the same view id and so
  // replace the one in the map while it is still running.
  if (const auto found = actions.find(*id); found != actions.end()) Run(Action(found->second));
}

void AndroidAdBridge::OnVideoShown() { Time::SetScale(0); }

void AndroidAdBridge::OnVideoClosed() {
  // A dialog that has paused the game keeps it paused after the video; otherwise time runs again
  // at normal speed.
  if (!Dialog<>::GamePausedByDialog()) Time::SetScale(1);
  VideoController::Instance().AnnounceReadyVideos();
}

void AndroidAdBridge::OnReUpdate() { (void)PlatformUtils::getConfigString(1); }

void AndroidAdBridge::OnReferKeyword(const std::string& received) {
  const std::string keyword = Capped(received);
  PlatformUtils::PrintLog("OnReferKeyword: " + keyword);
  // Unlike OnStart and GetKeyWord, a message from the host replaces a stored keyword. It is stored
  // before the report, since GetKeyWord reads it back from the preferences.
  CPlayerPrefs::SetString(LAUNCHER_KEYWORD, keyword);
  CPlayerPrefs::Save();
  PlatformUtils::ReportRealTimeEvent("mini_mode", GetKeyWord(), "receive");
}

void AndroidAdBridge::OnVideoUploaded() {
  Reg::Current().EventDispatcher.DispatchEvent(std::string_view(EventName::EVENT_VIDEO_UPLOADED));
}

void AndroidAdBridge::OnTimestampSynced(const std::string& time) {
  if (SyncTime* clock = SyncTime::Instance()) clock->OnTimestampSynced(time);
}

}  // namespace mirelune
