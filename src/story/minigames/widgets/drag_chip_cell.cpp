/*
 * Carries a chip under the finger and reports the drop; the overlap and distance tests let the
 * owner judge where it landed.
 */
#include "story/minigames/widgets/drag_chip_cell.h"

#include "engine/scene/camera.h"
#include "engine/ui/image.h"

namespace mirelune {

void DragChipCell::Init(Action onDropped) {
  onEndDrag = std::move(onDropped);
  image = Owner().Need<Image>();
  if (image) {
    image->takesHits = true;
    image->alphaHitThreshold = HitAlpha;
  }
}

void DragChipCell::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  // Gripped where the finger came down, so the chip keeps up with the finger from the start.
  startDragOffset = Camera::Main().ScreenToWorld(event.pressPosition) - Owner().WorldPosition();
}

void DragChipCell::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) - startDragOffset);
}

void DragChipCell::OnEndDrag(const PointerEvent& event) {
  if (!dragging) return;
  // The release point is applied before dragging is cleared, as OnDrag ignores calls without it,
  // and before the callback, which may measure the chip.
  OnDrag(event);
  dragging = false;
  Run(onEndDrag);
}

bool DragChipCell::CheckOverlap(const Node& root, const Rect& bonus) const {
  const Node& chip = image ? image->Owner() : Owner();
  return chip.BoundsRelativeTo(root).Intersects(bonus);
}

bool DragChipCell::CheckDistance(const Node& root, float offset) const {
  const Node& chip = image ? image->Owner() : Owner();
  // Anchored positions are compared as they stand, so both nodes should share a parent and anchors
  // for this to be a true distance.
  return Distance(root.anchoredPosition, chip.anchoredPosition) < offset;
}

}  // namespace mirelune
