/*
 * Draws a node's subtree into a bitmap through a transform that stretches the node's screen box
 * over the whole picture.
 */
#include "engine/ui/render_target.h"

#include "engine/ui/graphic.h"

namespace mirelune {

Bitmap DrawToBitmap(Node& node, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const Rect box = PlaceOf(node).ScreenBounds();
  if (box.IsEmpty()) return Bitmap::Blank(width, height);
  const std::vector<Placement> placements = PlaceSubtree(node);

  const Vec2 zoom = Vec2(width, height) / box.Size();
  // Turns y over: box.min.y lands on height and box.max.y on 0.
  const Affine toTarget{{zoom.x, 0},
                        {0, -zoom.y},
                        {-zoom.x * box.min.x, static_cast<float>(height) + zoom.y * box.min.y}};
  Renderer& renderer = Renderer::Current();
  return renderer.DrawToBitmap(width, height, toTarget, [&] { DrawAll(placements, renderer); });
}

}  // namespace mirelune
