/*
 * Ties each rewarded-video placement to its view id on the host and to its events in the app.
 * VideoController::Setup gives the placements in its list their outcome actions and registers them
 * with the bridge; a host message then runs the bridge's callback, which runs the placement's
 * action, which dispatches the event. Requests go the other way, from the controller through
 * AppRewardAd to the bridge. The placements are shared for the whole run and are referred to by
 * address.
 */
#include "host/videos/app_reward_ad.h"

#include "engine/core/services.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "foundation/settings/player_prefs.h"
#include "host/analytics/user_behaviour.h"
#include "host/ports.h"
#include "host/videos/android_ad_bridge.h"

namespace mirelune {
namespace {

// The four event names are given in the order loaded, rewarded, closed, clicked. All are strings,
// so two in the wrong order would still compile and send the wrong event.
struct Placements {
  AppRewardAd Double{AdViewIDConstants::Double, EventName::DOUBLE_VIDEO_LOADED,
                     EventName::DOUBLE_VIDEO_REWARDED, EventName::DOUBLE_VIDEO_CLOSED,
                     EventName::DOUBLE_VIDEO_CLICKED};
  AppRewardAd Hint{AdViewIDConstants::Hint, EventName::HINT_VIDEO_LOADED,
                   EventName::HINT_VIDEO_REWARDED, EventName::HINT_VIDEO_CLOSED,
                   EventName::HINT_VIDEO_CLICKED};
  AppRewardAd Relive{AdViewIDConstants::Relive, EventName::RELIVE_VIDEO_LOADED,
                     EventName::RELIVE_VIDEO_REWARDED, EventName::RELIVE_VIDEO_CLOSED,
                     EventName::RELIVE_VIDEO_CLICKED};
  AppRewardAd MoreTime{AdViewIDConstants::MoreTime, EventName::MORE_TIME_VIDEO_LOADED,
                       EventName::MORE_TIME_VIDEO_REWARDED, EventName::MORE_TIME_VIDEO_CLOSED,
                       EventName::MORE_TIME_VIDEO_CLICKED};
  AppRewardAd ScratchCard{AdViewIDConstants::ScratchCard, EventName::SCRATCH_VIDEO_LOADED,
                          EventName::SCRATCH_VIDEO_REWARDED, EventName::SCRATCH_VIDEO_CLOSED,
                          EventName::SCRATCH_VIDEO_CLICKED};
  AppRewardAd OnlineHint{AdViewIDConstants::OnlineHint, EventName::OL_HINT_VIDEO_LOADED,
                         EventName::OL_HINT_VIDEO_REWARDED, EventName::OL_HINT_VIDEO_CLOSED,
                         EventName::OL_HINT_VIDEO_CLICKED};
};

Placements& All() { return PerRun<Placements>(); }

// May be null, so each caller tests it; without a bridge, requests do nothing and readiness is
// false.
AndroidAdBridge* Bridge() { return AndroidAdBridge::Instance(); }

}  // namespace

AppRewardAd::AppRewardAd(int viewId, std::string eventLoaded, std::string eventRewarded,
                         std::string eventClosed, std::string eventClicked)
    : ViewId(viewId),
      EventLoaded(std::move(eventLoaded)),
      EventRewarded(std::move(eventRewarded)),
      EventClosed(std::move(eventClosed)),
      EventClicked(std::move(eventClicked)) {}

AppRewardAd& AppRewardAd::Double() { return All().Double; }
AppRewardAd& AppRewardAd::Hint() { return All().Hint; }
AppRewardAd& AppRewardAd::Relive() { return All().Relive; }
AppRewardAd& AppRewardAd::MoreTime() { return All().MoreTime; }
AppRewardAd& AppRewardAd::ScratchCard() { return All().ScratchCard; }
AppRewardAd& AppRewardAd::OnlineHint() { return All().OnlineHint; }

// The callbacks look up the placement's actions when they run, so an action set or cleared later
// takes effect without registering again. They hold the placement's address, which must stay valid
// as long as the bridge can call them.
void AppRewardAd::RegisterCallbacks(AndroidAdBridge& adBridge) {
  adBridge.RegisterAdLoaded(ViewId, [this] { Run(OnVideoLoaded); });
  adBridge.RegisterAdRewarded(ViewId, [this] { Run(OnVideoRewarded); });
  adBridge.RegisterAdClicked(ViewId, [this] { Run(OnVideoClicked); });
  adBridge.RegisterAdFailure(ViewId, [this] { Run(OnVideoFailure); });
  // The closed action runs before the next video is requested, and the host decides whether
  // closing should lead to a new load at all.
  adBridge.RegisterAdClosed(ViewId, [this, &adBridge] {
    Run(OnVideoClosed);
    if (adBridge.IsLoadAdOnVideoClose(ViewId)) adBridge.LoadAd(ViewId);
  });
}

void AppRewardAd::LoadAd() {
  if (AndroidAdBridge* bridge = Bridge()) bridge->LoadAd(ViewId);
}

bool AppRewardAd::IsLoaded() {
  AndroidAdBridge* bridge = Bridge();
  return bridge && bridge->IsAdLoaded(ViewId);
}

bool AppRewardAd::IsLoadedWhenShow() {
  AndroidAdBridge* bridge = Bridge();
  return bridge && bridge->IsAdLoadedWhenShow(ViewId);
}

void AppRewardAd::ShowAd() {
  if (AndroidAdBridge* bridge = Bridge()) bridge->ShowAd(ViewId);
}

VideoController& VideoController::Instance() {
  // The list is filled once, when the controller is made. OnlineHint is not in it, so Setup and
  // AnnounceReadyVideos pass it by.
  struct Made {
    VideoController controller;
    Made() {
      Placements& all = All();
      controller.ads = {&all.Double, &all.Hint, &all.ScratchCard, &all.Relive, &all.MoreTime};
    }
  };
  return PerRun<Made>().controller;
}

void VideoController::Setup(AndroidAdBridge& adBridge) {
  for (AppRewardAd* ad : ads) {
    ad->OnVideoLoaded = [ad] {
      Reg::Current().EventDispatcher.DispatchEvent(std::string_view(ad->EventLoaded));
    };
    // Besides the event, each reward adds to the count kept in the player's preferences, whichever
    // placement it came from.
    ad->OnVideoRewarded = [ad] {
      Reg::Current().EventDispatcher.DispatchEventWith(ad->EventRewarded, std::string());
      CPlayerPrefs::AddRewardTimes();
    };
    ad->OnVideoClosed = [ad] {
      Reg::Current().EventDispatcher.DispatchEvent(std::string_view(ad->EventClosed));
    };
    ad->OnVideoClicked = [ad] {
      Reg::Current().EventDispatcher.DispatchEvent(std::string_view(ad->EventClicked));
    };
    ad->RegisterCallbacks(adBridge);
  }
}

bool VideoController::TryLookVideo(AppRewardAd* instance) {
  // Readiness is asked first because the bridge's ShowAd counts a shown video even if none comes
  // up. The result says that a show was requested, not that the video was watched or rewarded.
  const bool shown = instance && instance->IsLoadedWhenShow();
  if (shown) instance->ShowAd();
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  // Without a level catalogue the watch is counted for level 1.
  UserBehaviour::Instance().RecordWacthVideoCnt(catalogue ? catalogue->GetDisplayLevel() : 1,
                                                GameMode::Common);
  return shown;
}

// Asks the same question as TryLookVideo, not AppRewardAd::IsLoaded, so a button that relies on
// this agrees with what a tap would do at that moment.
bool VideoController::IsLoaded(AppRewardAd* instance) {
  return instance && instance->IsLoadedWhenShow();
}

void VideoController::LoadAd(AppRewardAd* instance) {
  if (instance) instance->LoadAd();
}

void VideoController::AnnounceReadyVideos() {
  for (AppRewardAd* ad : ads) {
    // The action is tested first, so a placement without one costs no call to the host.
    if (ad->OnVideoLoaded && ad->IsLoadedWhenShow()) ad->OnVideoLoaded();
  }
}

void VideoController::CleanUp() {
  for (AppRewardAd* ad : ads) {
    ad->OnVideoLoaded = ad->OnVideoRewarded = ad->OnVideoClosed = ad->OnVideoClicked = nullptr;
  }
  // Only the making of the controller fills this list, so a later Setup has nothing to register
  // unless the list is filled again.
  ads.clear();
}

}  // namespace mirelune
