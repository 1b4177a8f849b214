/*
 * Keeps a scaled picture covering its frame while its pivot, scale and position change. The pinch
 * handlers of ZoomablePicture pass each change on to the node that zooms, and ZoomIn and ZoomOut
 * tween between rest and full zoom. LimitToBoundary works from the node's present pivot and scale,
 * so both must be set before it runs.
 */
#include "play/pictures/picture_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "play/hints/hint_effects.h"

namespace mirelune {

// The shift goes by the scale that the picture has now, zoom and mirror both.
void PictureZoom::SetPivot(Node* rectTransform, Vec2 pivot) {
  if (!rectTransform) return;
  Node& rect = *rectTransform;
  const Vec2 old = rect.pivot;
  const Vec2 size = rect.Size();
  rect.pivot = pivot;
  // Moving the pivot from 0.5 to 0.75 on a width of 800 at scale 2 adds 0.25 * 800 * 2 = 400 to x;
  // a mirrored scale turns the sign.
  rect.anchoredPosition -= (old - pivot) * size * rect.scale;
}

Vec2 PictureZoom::AdjustImageAnchorPosition(const Node& picture, Vec2 targetPos, float targetScale,
                                            Vec2 pivot, Vec2 restScale) {
  const Vec2 size = picture.Size();
  const Vec2 scaled = size * targetScale;
  // A mirrored picture stretches from its pivot the other way.
  const float pivotX = restScale.x > 0 ? pivot.x : 1 - pivot.x;
  const Vec2 p(scaled.x * pivotX, scaled.y * pivot.y);
  // The picture's low corner, measured from the frame's. Above 0 it leaves a gap there, and a far
  // end short of `size` leaves one on the other side. For size 800, scale 2 and a central pivot, a
  // target of 500 gives a corner of 100 and is pulled back to 400, and -500 becomes -400.
  const Vec2 corner = targetPos + size / 2 - p;
  const auto axis = [](float corner, float size, float scaled, float p, float target) {
    if (corner > 0) return p - size / 2;
    if (size > scaled + corner) return size + p - size / 2 - scaled;
    return target;
  };
  return {axis(corner.x, size.x, scaled.x, p.x, targetPos.x),
          axis(corner.y, size.y, scaled.y, p.y, targetPos.y)};
}

void PictureZoom::LimitToBoundary(Node& picture, Vec2 restScale) {
  // A mirrored picture has a negative x scale, so the magnitudes are compared.
  const float zoom = std::max(std::abs(picture.scale.x), std::abs(picture.scale.y));
  picture.anchoredPosition =
      AdjustImageAnchorPosition(picture, picture.anchoredPosition, zoom, picture.pivot, restScale);
}

Vec2 PictureZoom::ZoomIn(Node& picture, float& scale, Vec2 position, Vec2 restScale) {
  SetPivot(&picture, anchor::Center);
  // Recorded at once, ahead of the tween, so that ZoomOut knows there is a zoom to undo.
  scale = ZoomFactor;
  const Vec2 end = AdjustImageAnchorPosition(picture, -ZoomFactor * position * restScale,
                                             ZoomFactor, anchor::Center, restScale);

  // Where the picture would stand, worked out on the picture itself and put back at once.
  const Vec2 keptScale = picture.scale, keptPosition = picture.anchoredPosition;
  picture.scale = restScale * ZoomFactor;
  // Adding the scaled offset puts the pivot where the hinted point will be, so WorldPosition gives
  // that point's place. On a width of 800, an unmirrored x of 300 asks for -600, is limited to
  // -400 and lands at 200.
  picture.anchoredPosition = end + ZoomFactor * position * restScale;
  const Vec2 world = picture.WorldPosition();
  picture.scale = keptScale;
  picture.anchoredPosition = keptPosition;

  DoScale(picture, restScale * ZoomFactor, ZoomInSeconds);
  DoAnchorPos(picture, end, ZoomInSeconds);
  return world;
}

void PictureZoom::ZoomOut(Node& picture, float& scale, Vec2 restScale) {
  SetPivot(&picture, anchor::Center);
  // The pivot is centred even at rest, since a pinch may have left it elsewhere.
  if (scale <= 1) return;
  DoAnchorPos(picture, {0, 0}, ZoomOutSeconds);
  DoScale(picture, restScale, ZoomOutSeconds);
  scale = 1;
}

void PictureZoom::HandleAnchorChange(Node& picture, Vec2 anchorPos, Vec2 restScale) {
  picture.anchoredPosition = anchorPos;
  LimitToBoundary(picture, restScale);
}

HintMagnifier* ZoomablePicture::ShowHint(Vec2 hintPosition) {
  Node* picture = ZoomedNode();
  if (!picture) return nullptr;
  hintMagnifier = HintMagnifier::Zoom(*picture, hintPosition);
  return hintMagnifier;
}

void ZoomablePicture::HideHintMagnifier() {
  if (HintMagnifier* shown = hintMagnifier) shown->Owner().Destroy();
  hintMagnifier = nullptr;
}

void ZoomablePicture::HandleImagePivotChange(Vec2 pivot) {
  if (Node* picture = ZoomedNode()) PictureZoom::HandlePivotChange(*picture, pivot);
}

void ZoomablePicture::HandleImageScaleChange(float value) {
  scale = value;
  if (Node* picture = ZoomedNode()) PictureZoom::HandleScaleChange(*picture, value, RestScale());
}

void ZoomablePicture::HandleImageAnchorChange(Vec2 anchorPos) {
  if (Node* picture = ZoomedNode())
    PictureZoom::HandleAnchorChange(*picture, anchorPos, RestScale());
}

void ZoomablePicture::LimitToBoundary() {
  if (Node* picture = ZoomedNode()) PictureZoom::LimitToBoundary(*picture, RestScale());
}

Vec2 ZoomablePicture::AdjustImageAnchorPosition(Vec2 targetPos, float targetScale,
                                                Vec2 pivot) const {
  const Node* picture = ZoomedNode();
  return picture ? PictureZoom::AdjustImageAnchorPosition(*picture, targetPos, targetScale, pivot,
                                                          RestScale())
                 : targetPos;
}

void ZoomablePicture::AddEffects(Node& parent) { InstantiateAt("Prefabs/CorrectParticle", parent); }

}  // namespace mirelune
