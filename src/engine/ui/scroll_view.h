// Moves its content within its node, which clips it: dragged by a finger, flung on with inertia
// that dies away, and turned by the wheel. The content never leaves a gap at either end.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace mirelune {

class ScrollView final : public Component,
                         public PressHandler,
                         public DragHandler,
                         public ScrollHandler {
 public:
  // The speed that a fling keeps after a second, and the speed below which it stops.
  static constexpr float DecelerationRate = 0.15f;
  static constexpr float RestingSpeed = 1;  // Canvas units a second.
  static constexpr float WheelStep = 120;   // Canvas units a notch.

  Ref<Node> content;  // A child of this node; the template sets it.
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Vec2 velocity;  // Of the content, canvas units a second.

  // Whenever the content has moved, by whatever means: the normalised position.
  Event<Vec2> onValueChanged;

  // (0, 0) shows the content's lower left corner, (1, 1) its upper right; a side that does not
  // reach past the view counts as 0 across it, except vertically where it is 1 (the top).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = {}; }
  // Moves the content so that the rectangle, in the content's local space, is in view.
  void ScrollIntoView(const Rect& rectInContent);

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnScroll(const PointerEvent& event, float notches) override;

 protected:
  void OnAttach() override;
  void OnLateUpdate() override;

 private:
  // The content's rectangle in the view's local space.
  Rect ContentBox() const;
  // Moves the content by an offset in the view's local space, kept within its range.
  void MoveBy(Vec2 offset);
  Vec2 Allowed(Vec2 offset) const;
  void Announce();

  bool dragging = false;
  bool draggedThisFrame = false;
  Vec2 announced{NAN, NAN};
};

}  // namespace mirelune
