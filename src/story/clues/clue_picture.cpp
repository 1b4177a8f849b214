/*
 * Scales by the smaller of the two side ratios: a 400 by 200 picture in a 520 by 520 box gets
 * min(1.3, 2.6) = 1.3 and becomes 520 by 260.
 */
#include "story/clues/clue_picture.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace mirelune {

void FitPicture(Image& image, Sprite sprite, Vec2 box) {
  image.sprite = std::move(sprite);
  const Vec2 native = image.sprite.region.Size();
  // A sprite without an area would mean dividing by zero, so the image takes the whole box
  // instead.
  if (native.x <= 0 || native.y <= 0) {
    image.Owner().Sized(box);
    return;
  }
  const float scale = std::min(box.x / native.x, box.y / native.y);
  image.Owner().Sized(native * scale);
}

}  // namespace mirelune
