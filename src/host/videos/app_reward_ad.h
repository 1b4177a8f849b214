// Rewarded-video placements: each a view id that the host knows, the app events of its outcomes,
// and what runs on each outcome.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

class AndroidAdBridge;

struct AdViewIDConstants {
  static constexpr int Win = 2;  // The interstitial placement.
  static constexpr int Hint = 3;
  static constexpr int Double = 7;
  static constexpr int Relive = 9;
  static constexpr int MoreTime = 10;
  static constexpr int OnlineHint = 11;
  static constexpr int ScratchCard = 31;
};

class AppRewardAd {
 public:
  AppRewardAd(int viewId, std::string eventLoaded, std::string eventRewarded,
              std::string eventClosed, std::string eventClicked);

  // The run's placements.
  static AppRewardAd& Double();
  static AppRewardAd& Hint();
  static AppRewardAd& Relive();
  static AppRewardAd& MoreTime();
  static AppRewardAd& ScratchCard();
  static AppRewardAd& OnlineHint();

  int ViewId;
  std::string EventLoaded, EventRewarded, EventClosed, EventClicked;
  Action OnVideoLoaded, OnVideoRewarded, OnVideoClosed, OnVideoClicked, OnVideoFailure;

  void RegisterCallbacks(AndroidAdBridge& adBridge);
  void LoadAd();
  bool IsLoaded();
  bool IsLoadedWhenShow();
  void ShowAd();
};

// Turns each registered placement's outcomes into events of the app's event bus.
class VideoController {
 public:
  static VideoController& Instance();

  // The registered placements, in the order they are set up.
  std::vector<AppRewardAd*> ads;

  void Setup(AndroidAdBridge& adBridge);
  // Shows the placement when a video is ready for it; counts one watch of the level either way.
  bool TryLookVideo(AppRewardAd* instance);
  bool IsLoaded(AppRewardAd* instance);
  void LoadAd(AppRewardAd* instance);
  // Tells again of every placement whose video can be shown now. While one video plays no other
  // can be shown, so its end makes the others ready again, which the host has no message for.
  void AnnounceReadyVideos();
  // Clears every placement's actions.
  void CleanUp();
};

}  // namespace mirelune
