/*
 * Works out where a node's rectangle lies and carries points between its local space, the world
 * and the screen. Nothing is cached: sizes and transforms are worked out from the parents on each
 * call, so a changed field counts at once, while the cost grows with depth.
 */
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace mirelune {

Node& Node::At(Vec2 position) {
  anchoredPosition = position;
  return *this;
}

Node& Node::Sized(Vec2 size) {
  // Uses the anchors as they stand, so set them first. With anchors from 0 to 1 in a parent 400
  // wide, a width of 300 is stored as -100.
  sizeDelta = parent ? size - parent->Size() * (anchorMax - anchorMin) : size;
  return *this;
}

Node& Node::Pin(Vec2 point, Vec2 offset) {
  anchorMin = anchorMax = pivot = point;
  return At(offset);
}

Node& Node::Fill(float left, float bottom, float right, float top) {
  anchorMin = anchor::BottomLeft;
  anchorMax = anchor::TopRight;
  sizeDelta = -Vec2(left + right, bottom + top);
  // Allows for the pivot, which stays as it was: with a pivot of 0.5, left 10 and right 30 give a
  // sizeDelta of -40 and a position of 10 - 20 = -10.
  return At(Vec2(left, bottom) + sizeDelta * pivot);
}

Node& Node::Turned(float degrees) {
  rotation.z = degrees;
  return *this;
}

Node& Node::Scaled(float factor) {
  scale = {factor, factor};
  return *this;
}

Node& Node::Hidden() {
  SetActive(false);
  return *this;
}

Node& Node::Floating() {
  ignoresLayout = true;
  return *this;
}

Vec2 Node::Size() const {
  // With both anchors on one point the parent's size has no effect, so the climb ends here.
  if (!parent || anchorMin == anchorMax) return sizeDelta;
  return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return Rect::At(-size * pivot, size);
}

Vec2 Node::AnchorPoint() const {
  return parent ? parent->LocalRect().PointAt(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2();
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }

Affine Node::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Vec2 Node::ScreenToLocal(Vec2 point) const {
  return WorldToLocal(Camera::Main().ScreenToWorld(point));
}

Vec2 Node::LocalToScreen(Vec2 point) const {
  return Camera::Main().WorldToScreen(LocalToWorld(point));
}

Rect Node::ScreenRect() const {
  return (Camera::Main().ToScreen() * ToWorld()).Bounds(LocalRect());
}

Rect Node::BoundsRelativeTo(const Node& root) const {
  // This node's own rectangle counts even when it is inactive; only its descendants are checked.
  Rect bounds = (root.ToWorld().Inverse() * ToWorld()).Bounds(LocalRect());
  for (const auto& child : children) {
    if (child->active) bounds = bounds.Union(child->BoundsRelativeTo(root));
  }
  return bounds;
}

}  // namespace mirelune
