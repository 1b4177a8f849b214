// The receiver of the host's video outcomes and of a few other host notices, and the keeper of
// the host's ad bridge.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "host/platform_utils.h"

namespace mirelune {

class AndroidAdBridge final : public ComponentSingleton<AndroidAdBridge> {
 public:
  // The name under which the host addresses this receiver.
  static constexpr const char* ReceiverName = "AndroidAdBridge";
  static constexpr const char* LAUNCHER_KEYWORD = "launcher_keyword";
  // A refer keyword is a short tag; a longer one from the host is cut to this, at a letter's end.
  static constexpr std::size_t MaxKeywordBytes = 256;

  HostClass adBridgeClass;
  std::map<int, Action> adLoadedActions, adRewardedActions, adClickedActions, adClosedActions,
      adFailureActions;

  void LoadAd(int viewId);
  // Counts towards the video milestones whether or not a video is shown.
  void ShowAd(int viewId);
  bool IsAdLoaded(int viewId);
  bool IsAdLoadedWhenShow(int viewId);
  bool IsLoadAdOnVideoClose(int viewId);
  void logMsg(const std::string& msg);
  std::optional<std::string> GetTransferFlowAds();

  // A later registration for a view id takes the place of the earlier one.
  void RegisterAdLoaded(int viewId, Action callback) {
    adLoadedActions[viewId] = std::move(callback);
  }
  void RegisterAdRewarded(int viewId, Action callback) {
    adRewardedActions[viewId] = std::move(callback);
  }
  void RegisterAdClicked(int viewId, Action callback) {
    adClickedActions[viewId] = std::move(callback);
  }
  void RegisterAdClosed(int viewId, Action callback) {
    adClosedActions[viewId] = std::move(callback);
  }
  void RegisterAdFailure(int viewId, Action callback) {
    adFailureActions[viewId] = std::move(callback);
  }

  std::string GetKeyWord();

  // Host messages.
  void OnAdLoaded(const std::string& viewId) { RunFor(adLoadedActions, viewId); }
  void OnAdRewarded(const std::string& viewId) { RunFor(adRewardedActions, viewId); }
  void OnAdClicked(const std::string& viewId) { RunFor(adClickedActions, viewId); }
  void OnAdClosed(const std::string& viewId) { RunFor(adClosedActions, viewId); }
  void OnAdFailure(const std::string& viewId) { RunFor(adFailureActions, viewId); }
  void OnVideoShown();
  void OnVideoClosed();
  void OnReUpdate();
  void OnReferKeyword(const std::string& keyword);
  void OnVideoUploaded();
  void OnTimestampSynced(const std::string& time);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static void RunFor(const std::map<int, Action>& actions, const std::string& viewId);
};

}  // namespace mirelune
