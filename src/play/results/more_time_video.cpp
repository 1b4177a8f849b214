/*
 * Wires a time-out dialog to the more-time video through flags and callbacks that the dialog
 * supplies. A reward only sets isRewarded; the time is granted at the close message, after which
 * the flags are reset for another try.
 */
#include "play/results/more_time_video.h"

#include <string>

#include "engine/scene/component.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {

void OfferMoreTimeVideo(Component& owner, bool& isRewarded, bool& isClickVideoBtn,
                        std::function<void(bool loading)> showLoading, Action closeAndAddTime) {
  const bool loaded = AppRewardAd::MoreTime().IsLoaded();
  showLoading(!loaded);
  if (!loaded) AppRewardAd::MoreTime().LoadAd();
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  // The listeners keep references to the dialog's flags, so the owner must call
  // StopHearingMoreTimeVideo before those flags go away.
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::MORE_TIME_VIDEO_REWARDED, owner,
      [&isRewarded](const AppEvent<std::string>&) { isRewarded = true; });
  bus.AddEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_LOADED, owner,
                                   [showLoading](const AppEvent<>&) { showLoading(false); });
  bus.AddEventListener<AppEvent<>>(
      EventName::MORE_TIME_VIDEO_CLOSED, owner,
      [&isRewarded, &isClickVideoBtn, showLoading = std::move(showLoading),
       closeAndAddTime = std::move(closeAndAddTime)](const AppEvent<>&) {
        isClickVideoBtn = false;
        // When the video is closed early, isRewarded is still false: no time is added, and the
        // cleared isClickVideoBtn lets the button be tapped again.
        if (isRewarded) closeAndAddTime();
        isRewarded = false;
        showLoading(!AppRewardAd::MoreTime().IsLoaded());
      });
}

void StopHearingMoreTimeVideo(const Component& owner) {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::MORE_TIME_VIDEO_REWARDED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_LOADED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_CLOSED, owner);
}

}  // namespace mirelune
