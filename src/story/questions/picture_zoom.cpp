/*
 * Scales a picture about its centre and limits its position so that it still covers a frame of its
 * own unscaled size. ZoomIn and ZoomOut both recentre the pivot before they start their tweens,
 * while the pinch handlers write to the picture directly. The zoom value is held by the caller and
 * passed in by reference.
 */
#include "story/questions/picture_zoom.h"

#include "engine/tween/tweens.h"

namespace mirelune {

void PictureZoom::SetPivot(Node* rectTransform, Vec2 pivot) {
  if (!rectTransform) return;
  Node& rect = *rectTransform;
  const Vec2 size = rect.Size();
  // With width 400, scale 2 and a pivot moved from 0.5 to 0.25, the offset is 400 * 0.25 * 2 =
  // 200, which is taken off the position. The x scale serves both axes, so the picture must be
  // scaled evenly.
  const Vec2 offset =
      Vec2(size.x * (rect.pivot.x - pivot.x), size.y * (rect.pivot.y - pivot.y)) * rect.scale.x;
  rect.pivot = pivot;
  rect.anchoredPosition = rect.anchoredPosition - offset;
}

Vec2 PictureZoom::AdjustImageAnchorPosition(const Node& picture, Vec2 targetPos, float targetScale,
                                            Vec2 pivot) {
  const Vec2 size = picture.Size();
  const Vec2 scaled = size * targetScale;
  const Vec2 p(pivot.x * scaled.x, pivot.y * scaled.y);
  // The scaled picture's lower corner, measured from the frame's. For size 100, scale 2 and a
  // central pivot, a target of 80 gives corner 30, a gap, so the result is 50; a target of -80
  // gives -130, which leaves the far side short, so the result is -50.
  const Vec2 corner = targetPos + size / 2 - p;
  const auto axis = [](float corner, float size, float scaled, float p, float target) {
    if (corner > 0) return p - size / 2;
    if (size > scaled + corner) return size + (p - size / 2) - scaled;
    return target;
  };
  return {axis(corner.x, size.x, scaled.x, p.x, targetPos.x),
          axis(corner.y, size.y, scaled.y, p.y, targetPos.y)};
}

void PictureZoom::LimitToBoundary(Node& picture) {
  picture.anchoredPosition =
      AdjustImageAnchorPosition(picture, picture.anchoredPosition, picture.scale.x, picture.pivot);
}

Vec2 PictureZoom::ZoomIn(Node& picture, float& scale, Vec2 position) {
  SetPivot(&picture, anchor::Center);
  scale = ZoomFactor;
  // Moving by -2 times the point brings it to the centre at double size, unless the limit stops it
  // sooner.
  const Vec2 end =
      AdjustImageAnchorPosition(picture, position * -ZoomFactor, ZoomFactor, anchor::Center);

  // Where the picture would stand, worked out on the picture itself and put back at once.
  const Vec2 restScale = picture.scale, restPosition = picture.anchoredPosition;
  picture.scale = {ZoomFactor, ZoomFactor};
  // This is where the zoomed point lands. For size 100 and a point at 40, the end is limited to
  // -50, and -50 + 80 = 30 from the centre.
  picture.anchoredPosition = end + position * ZoomFactor;
  const Vec2 world = picture.WorldPosition();
  picture.scale = restScale;
  picture.anchoredPosition = restPosition;

  DoScale(picture, ZoomFactor, ZoomInSeconds);
  DoAnchorPos(picture, end, ZoomInSeconds);
  return world;
}

void PictureZoom::ZoomOut(Node& picture, float& scale) {
  SetPivot(&picture, anchor::Center);
  // The pivot is recentred even when there is no zoom to undo.
  if (scale <= 1) return;
  DoAnchorPos(picture, {0, 0}, ZoomOutSeconds);
  DoScale(picture, 1, ZoomOutSeconds);
  scale = 1;
}

void PictureZoom::HandleAnchorChange(Node& picture, Vec2 anchorPos) {
  picture.anchoredPosition = anchorPos;
  LimitToBoundary(picture);
}

}  // namespace mirelune
