// A piece that follows the finger and stays where it is dropped; the game that holds it decides
// what the drop means.
#pragma once

#include "engine/core/geometry.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirelune {

class Image;

class DragChipCell : public Component, public DragHandler {
 public:
  static constexpr float HitAlpha = 0.1f;  // Touches pass through fainter pixels.

  Ref<Image> image;  // Its own picture, taken when it is set up.
  Vec2 startDragOffset;
  Action onEndDrag;

  void Init(Action onDropped);
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // Whether the chip's picture, measured in `root`'s space, overlaps `bonus`.
  bool CheckOverlap(const Node& root, const Rect& bonus) const;
  // Whether the chip stands less than `offset` from `root`, by their anchored positions.
  bool CheckDistance(const Node& root, float offset) const;

 private:
  // Only a drag that began on this chip moves it.
  bool dragging = false;
};

}  // namespace mirelune
