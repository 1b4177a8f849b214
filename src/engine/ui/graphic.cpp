/*
 * Walks the placements in order and turns their graphics' shapes into faded, clipped fans for the
 * renderer. A placement with a stencil opens a layer after its own graphics; a later one marked as
 * closing draws the mask's shape and ends that layer.
 */
#include "engine/ui/graphic.h"

namespace mirelune {

void Brush::Fan(Texture* texture, std::span<Vertex> fan, Color color) const {
  color.a *= place.alpha;
  if (color.a <= 0) return;
  // This overwrites the caller's vertices, so a fan serves for one call.
  for (Vertex& vertex : fan) vertex.position = place.toScreen(vertex.position);
  renderer.SetClip(place.clip);
  renderer.DrawFan(texture, fan, color, grey);
}

void Brush::Quad(const Sprite& sprite, const Rect& box, Color color) const {
  if (box.IsEmpty() || !place.toScreen.Bounds(box).Intersects(place.clip)) return;
  const auto at = [&](Vec2 corner) {
    return Vertex{box.PointAt(corner), sprite.region.PointAt(corner)};
  };
  Vertex fan[] = {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
  Fan(sprite.texture.get(), fan, color);
}

void DrawAll(const std::vector<Placement>& placements, Renderer& renderer) {
  for (const Placement& placed : placements) {
    if (placed.alpha <= 0 || placed.clip.IsEmpty()) continue;
    if (placed.closesStencil) {
      // What the layer holds has already faded by the inherited alpha, so the shape is drawn
      // opaque lest the fade count twice.
      Inherited opaque = static_cast<const Inherited&>(placed);
      opaque.alpha = 1;
      renderer.BeginStencil();
      placed.stencil->Draw({renderer, opaque, false});
      renderer.EndLayer();
      continue;
    }
    for (const auto& component : placed.node->Components()) {
      const Graphic* graphic = component->AsGraphic();
      if (!graphic || graphic == placed.stencil) continue;
      if (graphic->IsAlive() && graphic->IsEnabled())
        graphic->Draw({renderer, placed, graphic->grey});
    }
    if (placed.stencil) renderer.BeginLayer();
  }
}

}  // namespace mirelune
