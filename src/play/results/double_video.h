// The double video and the final offer as the result pages show them: the level-complete dialog
// and score mode's page hear the video alike, and each shows the offer once.
#pragma once

#include "engine/core/object.h"

namespace mirelune {

class Component;

// Hears the video's messages for `owner`: a video watched to its end sets `isRewarded`, and
// `onLoaded` and `onClosed` run as a video loads and closes.
void HearDoubleVideo(Component& owner, bool& isRewarded, Action onLoaded, Action onClosed);

// Stops hearing every message of the video for `owner`.
void StopHearingDoubleVideo(const Component& owner);

// Shows the final offer when `wanted`, it is loaded and `shown` is not yet set; whether it did.
bool ShowFinalOfferOnce(bool& shown, bool wanted);

}  // namespace mirelune
