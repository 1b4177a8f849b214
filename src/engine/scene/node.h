// A rectangle in the scene's tree, which owns its children and its components.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/wiring.h"

namespace mirelune {

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace anchor

class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;

  // The rectangle spans its anchors, fractions of the parent's rectangle, plus `sizeDelta`.
  // Its pivot lies `anchoredPosition` away from the anchors, and it scales and turns about that.
  Vec2 anchorMin = anchor::Center;
  Vec2 anchorMax = anchor::Center;
  Vec2 pivot = anchor::Center;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Vec2 scale{1, 1};
  Vec3 rotation;  // Degrees; z turns anticlockwise.
  bool ignoresLayout = false;

  // Placing. Each returns the node, so that a template reads as one line a thing.
  Node& At(Vec2 position);
  Node& Sized(Vec2 size);
  // Puts anchors and pivot on one point: `Pin(anchor::TopLeft, {24, -24})`.
  Node& Pin(Vec2 point, Vec2 offset = {});
  // Covers the parent, less a margin.
  Node& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  Node& Fill(float left, float bottom, float right, float top);
  Node& Turned(float degrees);
  Node& Scaled(float factor);
  Node& Hidden();
  // Takes the node out of its parent's layout.
  Node& Floating();

  // The tree. Later children are drawn over earlier ones.
  Node& AddChild(std::string childName);
  Node* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy, which stays good while children are moved or destroyed.
  std::vector<Node*> Children() const;
  Node* FindChild(std::string_view childName) const;
  Node* FindBelow(std::string_view wanted) const;
  bool IsWithin(const Node& ancestor) const;
  std::string Path() const;
  // With `keepPlace` the node stays where it is on screen, at its size.
  void SetParent(Node& newParent, bool keepPlace = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  // A node is shown when it and all its ancestors are active.
  bool IsActive() const { return active; }
  bool IsShown() const;
  void SetActive(bool on);
  int Hidings() const override { return hidings; }

  // Takes effect at once; the memory is freed at the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && Lists(*component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // On this node or the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  // On this node and below, hidden nodes included, in drawing order.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    ForEach([&](const Node& node) {
      if (T* component = node.Get<T>()) found.push_back(component);
    });
    return found;
  }
  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Wiring: the lookups by which a template, or a rule, takes a part that must be there. Each
  // gives what the plain lookup above gives, and reports it as unwired when that is none. The
  // plain lookups are for what may well be absent.
  template <class T>
  T* Need() const {
    T* found = Get<T>();
    if (!found) ReportMissingComponent(*this, typeid(T), "on");
    return found;
  }
  // On the node of that name below this one.
  template <class T>
  T* Need(std::string_view below) const {
    const Node* node = NeedBelow(below);
    return node ? node->Need<T>() : nullptr;
  }
  template <class T>
  T* NeedInChildren() const {
    T* found = GetInChildren<T>();
    if (!found) ReportMissingComponent(*this, typeid(T), "on or below");
    return found;
  }
  template <class T>
  T* NeedInParents() const {
    T* found = GetInParents<T>();
    if (!found) ReportMissingComponent(*this, typeid(T), "on or above");
    return found;
  }
  Node* NeedChild(std::string_view childName) const;
  Node* NeedBelow(std::string_view wanted) const;

  // Geometry. Local space has its origin at the pivot and is not scaled.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  Rect LocalRect() const;
  // The pivot's place in the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Affine ToParent() const { return Affine::Placing(LocalPosition(), rotation, scale); }
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld()(point); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
  Vec2 ScreenToLocal(Vec2 point) const;
  Vec2 LocalToScreen(Vec2 point) const;
  bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }
  Rect ScreenRect() const;
  // The box around this node and its active descendants, in the local space of `root`.
  Rect BoundsRelativeTo(const Node& root) const;

 private:
  Component& Attach(std::unique_ptr<Component> component);
  // A destroyed node still answers for its components until it is freed.
  bool Lists(const Component& component) const { return component.IsAlive() || !IsAlive(); }
  void ForEach(const std::function<void(const Node&)>& visit) const;
  void ShownChanged(bool nowShown);
  std::unique_ptr<Node> Detach();
  Vec2 AnchorPoint() const;
  void MarkTreeDestroyed(std::vector<Component*>& ended);

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  int hidings = 0;
};

}  // namespace mirelune
