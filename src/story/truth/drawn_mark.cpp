/*
 * Empties the image's fill on every enable, then tweens it to full, slowing towards the end.
 */
#include "story/truth/drawn_mark.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace mirelune::story {

void DrawnMark::OnEnable() {
  Image* image = Owner().Need<Image>();
  if (!image) return;
  image->fillAmount = 0;
  DoFillAmount(*image, 1, Seconds).SetEase(Ease::OutCubic);
}

}  // namespace mirelune::story
