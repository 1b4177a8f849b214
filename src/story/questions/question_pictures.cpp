/*
 * Holds no state: the picture areas pass in the node, point or template to work on. ToPicture,
 * Hits and PlaceMark share one coordinate system, measured from the picture's centre, so a
 * converted tap can be tested and marked without further change.
 */
#include "story/questions/question_pictures.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace mirelune {

bool QuestionPictures::IsTap(const PointerEvent& event, float slop) {
  return !event.dragging && Distance(event.position, event.pressPosition) <= slop;
}

Vec2 QuestionPictures::ToPicture(const Node& picture, Vec2 screenPoint) {
  // The local point is measured from the pivot. With pivot (0, 0) and size 200 by 100, the centre
  // is at local (100, 50), and adding (-100, -50) makes it (0, 0).
  return picture.ScreenToLocal(screenPoint) + (picture.pivot - anchor::Center) * picture.Size();
}

bool QuestionPictures::Hits(const NewModePictureAnswer& answer, Vec2 point) {
  // The box is centred on Position: at x 100 with width 40, a point at 81 hits and one at 80
  // misses.
  const Vec2 half = answer.RrectTransform.size / 2;
  const Vec2 from = point - answer.Position;
  return std::abs(from.x) < half.x && std::abs(from.y) < half.y;
}

Node* QuestionPictures::PlaceMark(const Template& mark, Node& picture, Vec2 point) {
  if (!mark) return nullptr;
  Node& placed = Instantiate(mark, picture);
  placed.anchorMin = placed.anchorMax = anchor::Center;
  placed.anchoredPosition = point;
  return &placed;
}

Tween* QuestionPictures::Fade(Node& node, float alpha, float seconds) {
  if (FadeGroup* group = node.Get<FadeGroup>()) return &DoFade(*group, alpha, seconds);
  if (Graphic* image = node.Get<Image>()) return &DoFade(*image, alpha, seconds);
  if (Graphic* raw = node.Get<RawImage>()) return &DoFade(*raw, alpha, seconds);
  ReportMissingComponent(node, typeid(FadeGroup), "on");
  return nullptr;
}

void QuestionPictures::SetAlpha(Node& node, float alpha) {
  // The order of lookup must match Fade, or an alpha set here would sit on a different component
  // from the one faded afterwards.
  if (FadeGroup* group = node.Get<FadeGroup>()) {
    group->alpha = alpha;
  } else if (Graphic* image = node.Get<Image>()) {
    image->color.a = alpha;
  } else if (Graphic* raw = node.Get<RawImage>()) {
    raw->color.a = alpha;
  } else {
    ReportMissingComponent(node, typeid(FadeGroup), "on");
  }
}

}  // namespace mirelune
