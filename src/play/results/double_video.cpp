#include "play/results/double_video.h"

#include <string>
#include <utility>

#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "play/ports.h"

namespace mirelune {

void HearDoubleVideo(Component& owner, bool& isRewarded, Action onLoaded, Action onClosed) {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::DOUBLE_VIDEO_REWARDED, owner,
      [&isRewarded](const AppEvent<std::string>&) { isRewarded = true; });
  bus.AddEventListener<AppEvent<>>(
      EventName::DOUBLE_VIDEO_LOADED, owner,
      [onLoaded = std::move(onLoaded)](const AppEvent<>&) { onLoaded(); });
  bus.AddEventListener<AppEvent<>>(
      EventName::DOUBLE_VIDEO_CLOSED, owner,
      [onClosed = std::move(onClosed)](const AppEvent<>&) { onClosed(); });
}

void StopHearingDoubleVideo(const Component& owner) {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::DOUBLE_VIDEO_REWARDED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_LOADED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_CLOSED, owner);
}

bool ShowFinalOfferOnce(bool& shown, bool wanted) {
  Promotions* offers = Plugged<Promotions>();
  if (shown || !wanted || !offers || !offers->IsFinalOfferLoaded()) return false;
  offers->ShowFinalOffer();
  shown = true;
  return true;
}

}  // namespace mirelune
