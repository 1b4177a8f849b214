/*
 * Flattens the tree into a list in drawing order and finds the graphic under a screen point. Place
 * goes down from parent to child, and at each node Inherit turns the parent's values into the
 * node's own. The list is then ordered by sortKey, and HitTest reads it from the back, so that
 * what is drawn last is asked first.
 */
#include "engine/scene/placement.h"

#include "engine/scene/camera.h"
#include "engine/ui/graphic.h"

namespace mirelune {
namespace {

void Place(const Inherited& parent, Node& node, std::vector<Placement>& placements,
           bool evenHidden = false) {
  if (!node.IsActive() && !evenHidden) return;
  const Inherited own = Inherit(parent, node);
  if (IsClippedAway(parent, own)) return;

  placements.push_back({own, &node});
  // `evenHidden` is not handed on, so it lets in an inactive node at the top of the walk but none
  // below it.
  for (int i = 0; i < node.ChildCount(); ++i) Place(own, node.Child(i), placements);
  if (own.stencil) placements.push_back({own, &node, true});
}

void SortByLayer(std::vector<Placement>& placements) {
  if (!std::ranges::is_sorted(placements, {}, &Placement::sortKey)) {
    // Must be stable: nodes with equal keys keep their tree order, and the two entries of a
    // stencil stay around its children.
    std::ranges::stable_sort(placements, {}, &Placement::sortKey);
  }
}

}  // namespace

Inherited WholeScreen() {
  const Camera& camera = Camera::Main();
  return {.toScreen = camera.ToScreen(), .clip = Rect::At({}, camera.ScreenPixels())};
}

Inherited Inherit(const Inherited& parent, const Node& node) {
  const Vec2 span = node.anchorMax - node.anchorMin;
  // The same sums as Node::Size and Node::LocalPosition, and they must agree. They start from the
  // parent's finished rectangle, so the walk need not climb the tree again for each node.
  const Vec2 size = parent.rect.Size() * span + node.sizeDelta;
  const Vec2 anchor = parent.rect.PointAt(node.anchorMin + span * node.pivot);

  Inherited own = parent;
  own.toScreen =
      parent.toScreen * Affine::Placing(anchor + node.anchoredPosition, node.rotation, node.scale);
  own.rect = Rect::At(-size * node.pivot, size);
  own.arrangesChildren = false;
  own.stencil = nullptr;
  for (const auto& component : node.Components()) {
    if (component->IsAlive() && component->IsEnabled()) component->Bequeath(own);
  }
  return own;
}

bool IsClippedAway(const Inherited& parent, const Inherited& cell) {
  constexpr float Overhang = 100;  // Badges and shadows reach past their cell.
  // Counted in screen pixels: with a clip ending at 800, a cell starting at 850 is kept, as it
  // grows to 750, while one starting at 950 is dropped.
  return parent.arrangesChildren && !cell.rect.IsEmpty() &&
         !cell.ScreenBounds().Grown(Overhang).Intersects(parent.clip);
}

Inherited PlaceOf(const Node& node) {
  // The climb ends at the node without a parent, which gets WholeScreen as it is: its own fields
  // and components have no say.
  return node.Parent() ? Inherit(PlaceOf(*node.Parent()), node) : WholeScreen();
}

std::vector<Placement> PlaceAll(Node& root) {
  std::vector<Placement> placements;
  placements.reserve(256);
  const Inherited screen = WholeScreen();
  for (Node* top : root.Children()) Place(screen, *top, placements);
  SortByLayer(placements);
  return placements;
}

std::vector<Placement> PlaceSubtree(Node& node) {
  constexpr float Everywhere = 1e9f;
  Inherited above = node.Parent() ? PlaceOf(*node.Parent()) : WholeScreen();
  // Resets what the ancestors did to clip, alpha and hits, but keeps their transform, canvasScale
  // and sortKey.
  above.clip = Rect::Around({}, {Everywhere, Everywhere});
  above.alpha = 1;
  above.takesHits = true;
  above.arrangesChildren = false;
  std::vector<Placement> placements;
  Place(above, node, placements, true);
  SortByLayer(placements);
  return placements;
}

Graphic* HitTest(const std::vector<Placement>& placements, Vec2 point) {
  for (auto placed = placements.rbegin(); placed != placements.rend(); ++placed) {
    // Read backwards, a closing entry comes before the stencil's children; without the skip the
    // stencil would take hits meant for them.
    if (!placed->takesHits || placed->closesStencil || !placed->clip.Contains(point)) continue;
    for (const auto& component : placed->node->Components()) {
      Graphic* graphic = component->AsGraphic();
      if (!graphic || !graphic->takesHits || !graphic->IsActiveAndEnabled()) continue;
      // A node scaled to nothing has no inverse to bring the point into its local space.
      if (placed->toScreen.Determinant() == 0) continue;
      if (graphic->IsHitAt(placed->toScreen.Inverse()(point))) return graphic;
    }
  }
  return nullptr;
}

}  // namespace mirelune
