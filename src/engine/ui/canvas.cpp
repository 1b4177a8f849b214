/*
 * Sizes the outermost canvas in its own units, then scales its node to the camera's.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/camera.h"

namespace mirelune {

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Camera::Main().PixelRect().Size() / ReferenceResolution;
  if (match == Match::Fit) return std::min(ratio.x, ratio.y);
  return match == Match::Width ? ratio.x : ratio.y;
}

void Canvas::OnLayout() {
  // Beneath another canvas the node is left alone, since the scale would otherwise apply twice.
  if (Owner().Parent()->GetInParents<Canvas>()) return;
  const Camera& camera = Camera::Main();
  Owner().Pin(anchor::Center).Sized(camera.PixelRect().Size() / PixelsPerUnit());
  Owner().Scaled(PixelsPerUnit() / camera.PixelsPerUnit());
}

}  // namespace mirelune
