/*
 * Moves a content node under a clipping view. Drags, flings, the wheel and the position setters
 * all end in MoveBy, which has Allowed cut the offset to the content's range before it touches
 * anchoredPosition. Announce then compares the normalised position with the last one raised and
 * tells listeners of a change. OnLateUpdate carries the fling on, pulls stray content back and
 * announces what a drag has moved.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace mirelune {

void ScrollView::OnAttach() {
  Owner().GetOrAdd<RectMask>();
  // Presses need a graphic that takes hits: one already on the node serves, otherwise a HitArea is
  // added.
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

Rect ScrollView::ContentBox() const {
  // Counts the content's scale and position; a rotation is left out.
  const Rect box = content->LocalRect();
  const Vec2 at = content->LocalPosition();
  return {box.min * content->scale + at, box.max * content->scale + at};
}

Vec2 ScrollView::Allowed(Vec2 offset) const {
  const Rect view = Owner().LocalRect();
  const Rect box = ContentBox();
  // Content longer than the view keeps its near edges outside the view's; shorter content rests
  // at the top, or at the left.
  const auto keep = [](float move, float low, float high, float viewLow, float viewHigh,
                       bool atLow) {
    // Content that fits ignores the move asked for. In a view from 0 to 100, content from 30 to 70
    // gets -30 across (to the left edge) or +30 upwards (to the top).
    if (high - low <= viewHigh - viewLow) return atLow ? viewLow - low : viewHigh - high;
    // Content from -50 to 150 in a view from 0 to 100 may move by -50 to 50. Content from 20 to
    // 180 may move by -80 to -20, so even a zero move closes the gap.
    return std::clamp(move, viewHigh - high, viewLow - low);
  };
  return {horizontal ? keep(offset.x, box.min.x, box.max.x, view.min.x, view.max.x, true) : 0,
          vertical ? keep(offset.y, box.min.y, box.max.y, view.min.y, view.max.y, false) : 0};
}

void ScrollView::MoveBy(Vec2 offset) {
  if (!content) return;
  const Vec2 allowed = Allowed(offset);
  if (allowed == Vec2()) return;
  content->anchoredPosition += allowed;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 1};
  const Rect view = Owner().LocalRect();
  const Rect box = ContentBox();
  const Vec2 spare = box.Size() - view.Size();
  Vec2 position(0, 1);
  // A view from 0 to 100 over content from -150 to 150 has 200 to spare and stands at 150 / 200 =
  // 0.75.
  if (spare.x > 0) position.x = (view.min.x - box.min.x) / spare.x;
  if (spare.y > 0) position.y = (view.min.y - box.min.y) / spare.y;
  return {std::clamp(position.x, 0.f, 1.f), std::clamp(position.y, 0.f, 1.f)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect view = Owner().LocalRect();
  const Rect box = ContentBox();
  const Vec2 spare = box.Size() - view.Size();
  Vec2 offset;
  // NormalizedPosition solved for the content's low edge. A position outside 0 to 1 is cut by
  // MoveBy.
  if (horizontal && spare.x > 0) offset.x = view.min.x - spare.x * position.x - box.min.x;
  if (vertical && spare.y > 0) offset.y = view.min.y - spare.y * position.y - box.min.y;
  MoveBy(offset);
  Announce();
}

void ScrollView::ScrollIntoView(const Rect& rectInContent) {
  if (!content) return;
  const Rect view = Owner().LocalRect();
  const Affine toView = Affine::Placing(content->LocalPosition(), {}, content->scale);
  const Rect wanted = toView.Bounds(rectInContent);
  Vec2 offset;
  // The later test wins where the rectangle is larger than the view: its lower edge and its right
  // edge are then the ones shown. MoveBy drops an axis that does not scroll.
  if (wanted.max.y > view.max.y) offset.y = view.max.y - wanted.max.y;
  if (wanted.min.y < view.min.y) offset.y = view.min.y - wanted.min.y;
  if (wanted.min.x < view.min.x) offset.x = view.min.x - wanted.min.x;
  if (wanted.max.x > view.max.x) offset.x = view.max.x - wanted.max.x;
  MoveBy(offset);
  Announce();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content) return;
  // The difference of two converted points, so that the node's own position cancels out and the
  // drag's length in local units is left.
  const Vec2 local =
      Owner().ScreenToLocal(event.position) - Owner().ScreenToLocal(event.position - event.delta);
  const Vec2 moved(horizontal ? local.x : 0, vertical ? local.y : 0);
  MoveBy(moved);
  draggedThisFrame = true;
  // The speed of a fling is that of the last frames, smoothed.
  const float seconds = std::max(Time::Delta(TimeKind::Real), 1e-3f);
  // From rest, 10 units in 0.02 seconds is a speed of 500, of which the first frame takes 250 and
  // a second like it 375.
  velocity = Lerp(velocity, moved / seconds, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
  if (!inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent&, float notches) {
  StopMovement();
  // One notch moves the content by -120 in y, or by +120 in x when the view does not scroll
  // vertically.
  const float along = -notches * WheelStep;
  MoveBy(vertical ? Vec2(0, along) : Vec2(-along, 0));
  Announce();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  // A finger that holds still takes the speed out of the fling.
  if (dragging && !std::exchange(draggedThisFrame, false)) velocity = velocity * 0.5f;
  if (!dragging && velocity != Vec2()) {
    const float seconds = Time::Delta(TimeKind::Real);
    const Vec2 before = content->anchoredPosition;
    MoveBy(velocity * seconds);
    // The power makes the decay independent of the frame rate: two steps of half a second keep
    // 0.15 of the speed, as one step of a second does.
    velocity = velocity * std::pow(DecelerationRate, seconds);
    // Against an end, or slow enough to rest.
    if (content->anchoredPosition == before || velocity.Length() < RestingSpeed) StopMovement();
  }
  // Content that has shrunk or been moved by hand comes back within range.
  MoveBy({});
  Announce();
}

void ScrollView::Announce() {
  const Vec2 position = NormalizedPosition();
  if (position == announced) return;
  // Stored before raising, so that a listener that sets the same position again does not raise the
  // event once more.
  announced = position;
  onValueChanged.Raise(position);
}

}  // namespace mirelune
