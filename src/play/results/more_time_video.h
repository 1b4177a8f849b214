// The more-time video as the time-out dialogs offer it: loaded on show, marked when watched to
// the end, and paid out when it closes. The level's and the challenge's dialogs share it.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace mirelune {

class Component;

// Hears the video's messages for `owner`. `showLoading` is told whether the video is still
// loading; `closeAndAddTime` runs once a watched video has closed.
void OfferMoreTimeVideo(Component& owner, bool& isRewarded, bool& isClickVideoBtn,
                        std::function<void(bool loading)> showLoading, Action closeAndAddTime);

// Stops hearing every message of the video for `owner`.
void StopHearingMoreTimeVideo(const Component& owner);

}  // namespace mirelune
