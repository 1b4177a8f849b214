/*
 * Animates the guide hands and handles two-finger zooming. GuideHand and ShowAnswerAnim run by
 * themselves once started, and StaysInside corrects its node's position late in each frame.
 * PinchGesture puts a pivot node above its owner in OnStart, then scales the pivot and moves the
 * owner beneath it; without that pivot its other methods do nothing. PinchZoom is the plain
 * variant, scaling its owner in place between 1 and 2.
 */
#include "play/pictures/guide.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace mirelune {
namespace {

// The last point that any pinch gesture scaled about, shared by all of them.
struct PinchPivot {
  Vec2 prevPos;
};

}  // namespace

void HandGuide::SetHandActive(bool active) {
  if (Node* hand = handObject) hand->SetActive(active);
}

void GuideHand::OnStart() {
  // An image that was set beforehand is kept; otherwise the owner's own is used.
  if (!image) image = Owner().Need<Image>();
  ShowSprite();
}

void GuideHand::OnUpdate() {
  time += Time::Delta();
  if (time < animInterval) return;
  // Starts again from zero and drops the surplus, so a long frame advances one sprite and never
  // several.
  time = 0;
  if (!handsSprites.empty())
    spriteIndex = (spriteIndex + 1) % static_cast<int>(handsSprites.size());
  ShowSprite();
}

void GuideHand::ShowSprite() {
  if (!image || handsSprites.empty()) return;
  // Guards against an index set outside the list; the empty case has already returned, so the
  // upper bound is at least 0.
  spriteIndex = std::clamp(spriteIndex, 0, static_cast<int>(handsSprites.size()) - 1);
  image->sprite = handsSprites[spriteIndex];
}

void GuideHand::Hide() { Owner().Destroy(); }

// Runs after the ordinary updates, so it corrects the position they leave behind. The limits come
// from the nearest ancestor with a RectMask; without one nothing moves.
void StaysInside::OnLateUpdate() {
  Node& node = Owner();
  const Node* parent = node.Parent();
  const Node* clip = parent;
  while (clip && !clip->Get<RectMask>()) clip = clip->Parent();
  if (!parent || !clip) return;
  const Rect room = clip->LocalRect();
  // Brings the node's box into the clip's space, so that both rectangles can be compared there.
  const Rect box = (clip->ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
  Vec2 shift;
  // With the room starting at 0, a margin of 10 and the box at 4, the shift is 6. If the box is
  // too large for both sides, the later assignment wins, keeping the max edge inside.
  if (box.min.x < room.min.x + margin) shift.x = room.min.x + margin - box.min.x;
  if (box.max.x > room.max.x - margin) shift.x = room.max.x - margin - box.max.x;
  if (box.min.y < room.min.y + margin) shift.y = room.min.y + margin - box.min.y;
  if (box.max.y > room.max.y - margin) shift.y = room.max.y - margin - box.max.y;
  // The shift is in clip units but anchoredPosition is in the parent's, hence the conversion.
  // Direction leaves out the translation, because this is an offset and not a point.
  node.anchoredPosition += (parent->ToWorld().Inverse() * clip->ToWorld()).Direction(shift);
}

void ShowAnswerAnim::OnStart() {
  // Grows to 1.2 in 1.5 seconds and returns to 1 in one second, so a breath lasts 2.5 seconds.
  Sequence& breathe = NewSequence(*this);
  breathe.Append(DoScale(Owner(), 1.2f, 1.5f));
  breathe.Append(DoScale(Owner(), 1.f, 1.f));
  breathe.SetLoops(Tween::Forever);
}

void PinchGesture::OnStart() {
  Node& self = Owner();
  Node* parent = self.Parent();
  if (!parent) return;
  Node& pivot = parent->AddChild("ParentObject");
  const Vec2 at = self.WorldPosition();
  pivot.SetWorldPosition(-at);
  self.SetParent(pivot);
  parentObject = pivot;
  const Camera& camera = Camera::Main();
  ScreenSize = camera.ScreenToWorld(camera.ScreenPixels());
  // Read after the move under the pivot, so Reset returns to the place held within the new
  // hierarchy.
  originalPos = self.WorldPosition();
  isMousePressed = false;
}

void PinchGesture::Reset() {
  Node* pivot = parentObject;
  if (!pivot) return;
  pivot->scale = {1, 1};
  pivot->SetWorldPosition(-originalPos);
  // Set last, because scaling and moving the pivot carry the owner along.
  Owner().SetWorldPosition(originalPos);
}

void PinchGesture::ClampToScreen() {
  Node* pivot = parentObject;
  if (!pivot) return;
  Vec2 position = Owner().WorldPosition();
  // The room to move grows with the zoom: for a ScreenSize of 4, scale 1.5 allows 2 either way and
  // scale 1 allows none. Below 1 the limit is negative, and abs keeps the lower bound of clamp
  // from exceeding the upper.
  const Vec2 limit = ScreenSize * (pivot->scale - Vec2(1, 1));
  position.x = std::clamp(position.x, -std::abs(limit.x), std::abs(limit.x));
  position.y = std::clamp(position.y, -std::abs(limit.y), std::abs(limit.y));
  Owner().SetWorldPosition(position);
}

void PinchGesture::ScaleAbout(Vec2 point, Vec2 newScale) {
  Node* pivot = parentObject;
  if (!pivot) return;
  Vec2& prevPos = PerRun<PinchPivot>().prevPos;
  // Moves the pivot under the fingers without moving the picture. At scale 2, a pivot move of 2 is
  // undone by 1 in the owner's anchoredPosition, since that is measured in pivot units. An
  // unchanged point needs no shift.
  if (point != prevPos) {
    const Vec2 move = point - pivot->WorldPosition();
    pivot->SetWorldPosition(point);
    Owner().anchoredPosition -= move / pivot->scale;
  }
  pivot->scale = newScale;
  prevPos = point;
}

void PinchGesture::OnUpdate() {
  Node* pivot = parentObject;
  if (!pivot) return;
  const auto& touches = Input::Current().Touches();
  isMousePressed = !touches.empty();
  const int count = static_cast<int>(touches.size());
  // Both flags compare with the previous frame's count, so they must be worked out before
  // lastTouchCount is overwritten.
  const bool fingerLifted = lastTouchCount == 2 && count < 2;
  const bool fresh = count == 1 && lastTouchCount == 0;
  lastTouchCount = count;

  if (fingerLifted) {
    // One of two fingers has ended: below the rest size the object springs back.
    if (pivot->scale.x < 1 || pivot->scale.y < 1) {
      Reset();
    } else {
      ClampToScreen();
    }
    return;
  }
  // One moving finger drags the object, but only while it is larger than MIN_SCALE. This comes
  // before the double-tap test, so a tap that moves counts as a drag.
  if (count == 1 && isMousePressed && touches[0].delta != Vec2() &&
      (pivot->scale.x > MIN_SCALE || pivot->scale.y > MIN_SCALE)) {
    Owner().SetWorldPosition(Owner().WorldPosition() + touches[0].delta * 0.1f);
    ClampToScreen();
    return;
  }
  if (fresh && touches[0].tapCount == 2) return Reset();

  if (count != 2) return;
  const auto& a = touches[0];
  const auto& b = touches[1];
  // Both fingers must have moved; if one rests, the scale stays as it is.
  if (a.delta == Vec2() || b.delta == Vec2()) return;
  const Camera& camera = Camera::Main();
  const Vec2 middle = camera.ScreenToWorld((a.position + b.position) / 2);
  const float current = Distance(a.position, b.position);
  // Subtracting the deltas gives last frame's distance. Fingers at 100 and 300 with deltas of -5
  // and 5 were 190 apart and are now 200, so the picture grows.
  const float previous = Distance(a.position - a.delta, b.position - b.delta);
  Vec2 next = pivot->scale;
  // Each frame changes the scale by one fixed scale_factor, however far the fingers moved. At a
  // limit no branch applies, and the pivot is left alone too.
  if (current > previous && next.x < MAXSCALE && next.y < MAXSCALE) {
    next = {std::min(MAXSCALE, next.x + scale_factor), std::min(MAXSCALE, next.y + scale_factor)};
  } else if (current < previous && next.x > MIN_SCALE && next.y > MIN_SCALE) {
    next = {std::max(MIN_SCALE, next.x - scale_factor), std::max(MIN_SCALE, next.y - scale_factor)};
  } else {
    return;
  }
  ScaleAbout(middle, next);
}

void PinchZoom::OnUpdate() {
  const auto& touches = Input::Current().Touches();
  if (touches.size() != 2) return;
  const auto& a = touches[0];
  const auto& b = touches[1];
  const float previous = Distance(a.position - a.delta, b.position - b.delta);
  const float current = Distance(a.position, b.position);
  // Here the change follows the distance: fingers 10 further apart add 10 times orthoZoomSpeed,
  // and the result is held between 1 and 2.
  scale = std::min(2.f, std::max(1.f, scale - (previous - current) * orthoZoomSpeed));
  Owner().scale = {scale, scale};
}

}  // namespace mirelune
