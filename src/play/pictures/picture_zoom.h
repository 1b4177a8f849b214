// The zoom of a picture: scaled about its pivot, it still covers its frame, it follows the pinch
// events and it zooms in on a point for a hint. A level's two pictures zoom with this, the mirrored
// one of a Turns level with a rest scale of (-1, 1), and so do the story question pictures.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace mirelune {

class HintMagnifier;

class PictureZoom {
 public:
  static constexpr float ZoomFactor = 2;
  static constexpr float ZoomInSeconds = 0.5f;
  static constexpr float ZoomOutSeconds = 0.4f;

  // Moves the pivot of the rectangle without moving what it shows. Nothing without one.
  static void SetPivot(Node* rectTransform, Vec2 pivot);
  // Where a picture scaled by `targetScale` about `pivot` stands when it is to cover its frame.
  static Vec2 AdjustImageAnchorPosition(const Node& picture, Vec2 targetPos, float targetScale,
                                        Vec2 pivot, Vec2 restScale = {1, 1});
  static void LimitToBoundary(Node& picture, Vec2 restScale = {1, 1});
  // Zooms in on `position`, measured from the picture's centre; gives the world position at
  // which the picture will then stand. `scale` is the picture's zoom, kept by its owner.
  static Vec2 ZoomIn(Node& picture, float& scale, Vec2 position, Vec2 restScale = {1, 1});
  static void ZoomOut(Node& picture, float& scale, Vec2 restScale = {1, 1});

  // The pinch events.
  static void HandlePivotChange(Node& picture, Vec2 pivot) { SetPivot(&picture, pivot); }
  static void HandleScaleChange(Node& picture, float scale, Vec2 restScale = {1, 1}) {
    picture.scale = restScale * scale;
  }
  static void HandleAnchorChange(Node& picture, Vec2 anchorPos, Vec2 restScale = {1, 1});
};

// What each picture that follows the pinch events has: its zoom and the hint's magnifier over it.
// The picture names the node that zooms, and the mirrored one its rest scale.
class ZoomablePicture {
 public:
  virtual ~ZoomablePicture() = default;

  float scale = 1;  // The zoom, 1 at rest.
  Ref<HintMagnifier> hintMagnifier;

  // Nothing while there is no node to zoom.
  HintMagnifier* ShowHint(Vec2 hintPosition);
  void HideHintMagnifier();

  // The pinch events. Every picture keeps the zoom, not only the pinched one, so that each
  // zooms back out.
  void HandleImagePivotChange(Vec2 pivot);
  void HandleImageScaleChange(float value);
  void HandleImageAnchorChange(Vec2 anchorPos);
  void LimitToBoundary();
  Vec2 AdjustImageAnchorPosition(Vec2 targetPos, float targetScale, Vec2 pivot) const;
  static void SetPivot(Node* rectTransform, Vec2 pivot) {
    PictureZoom::SetPivot(rectTransform, pivot);
  }

  // A burst of sparks under `parent`.
  static void AddEffects(Node& parent);

 protected:
  virtual Node* ZoomedNode() const = 0;
  virtual Vec2 RestScale() const { return {1, 1}; }
};

}  // namespace mirelune
