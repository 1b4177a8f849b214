/*
 * Swaps spinner and icon by switching their nodes, skipping whichever is missing.
 */
#include "host/videos/rewarded_video_button.h"

namespace mirelune {

void VideoButtonState::ShowLoading(bool isLoading) {
  if (Image* spinner = loading) spinner->Owner().SetActive(isLoading);
  if (Image* icon = Icon()) icon->Owner().SetActive(!isLoading);
}

}  // namespace mirelune
