// The zoom of a story question picture: a picture scaled about its centre that still covers its
// frame, moved by the pinch events or zoomed in on a point for a hint. The memory picture zooms
// its story picture and the find picture its one picture, both with this.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace mirelune {

class PictureZoom {
 public:
  static constexpr float ZoomFactor = 2;
  static constexpr float ZoomInSeconds = 0.5f;
  static constexpr float ZoomOutSeconds = 0.4f;

  // Moves the pivot of the rectangle without moving what it shows. Nothing without one.
  static void SetPivot(Node* rectTransform, Vec2 pivot);
  // Where a picture scaled by `targetScale` about `pivot` stands when it is to cover its frame.
  static Vec2 AdjustImageAnchorPosition(const Node& picture, Vec2 targetPos, float targetScale,
                                        Vec2 pivot);
  static void LimitToBoundary(Node& picture);
  // Zooms in on `position`, measured from the picture's centre; gives the world position at
  // which the picture will then stand. `scale` is the picture's zoom, kept by its owner.
  static Vec2 ZoomIn(Node& picture, float& scale, Vec2 position);
  static void ZoomOut(Node& picture, float& scale);

  // The pinch events.
  static void HandlePivotChange(Node& picture, Vec2 pivot) { SetPivot(&picture, pivot); }
  static void HandleScaleChange(Node& picture, float scale) { picture.scale = {scale, scale}; }
  static void HandleAnchorChange(Node& picture, Vec2 anchorPos);
};

}  // namespace mirelune
