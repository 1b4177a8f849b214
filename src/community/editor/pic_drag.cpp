/*
 * Keeps a dragged picture at the same distance from the pointer as when the drag began, and limits
 * where it may go by the sizes of picture and frame.
 */
#include "community/editor/pic_drag.h"

#include <algorithm>
#include <cmath>

namespace mirelune {

Vec2 PicDrag::HeldCovering(Vec2 wanted, Vec2 picture, Vec2 frame) {
  // A picture smaller than its frame along an axis stays centred on it.
  const Vec2 reach{std::max(0.0f, (picture.x - frame.x) / 2),
                   std::max(0.0f, (picture.y - frame.y) / 2)};
  // A picture 500 wide in a frame 300 wide has a reach of 100, so a wanted x of 140 becomes 100.
  return {std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
}

void PicDrag::OnBeginDrag(const PointerEvent& event) {
  if (!container) return;
  offect = Owner().anchoredPosition - container->ScreenToLocal(event.position);
}

void PicDrag::OnDrag(const PointerEvent& event) {
  if (!container) return;
  const Vec2 wanted = container->ScreenToLocal(event.position) + offect;
  // A NaN would pass through the clamp unchanged and end up in the picture's position.
  if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y)) return;
  Owner().anchoredPosition = HeldCovering(wanted, Owner().Size(), container->Size());
}

}  // namespace mirelune
