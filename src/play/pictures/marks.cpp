/*
 * Animates the marks by the fill of their images: a found ring grows frame by frame, while a miss
 * runs a tween sequence that ends by destroying its own node.
 */
#include "play/pictures/marks.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace mirelune {

void CorrectAnim::OnStart() {
  image = Owner().Need<Image>();
  if (image) image->fillAmount = 0;
  started = true;
}

void CorrectAnim::OnUpdate() {
  timeCounter += Time::Delta() * speed;
  if (!started || !image) return;
  // The sine of the running time is added, not assigned, so the steps grow: at speed 1 and 60
  // frames a second, the eleventh step fills the ring.
  image->fillAmount = std::min(1.f, image->fillAmount + std::sin(timeCounter));
  if (image->fillAmount >= 1) started = false;
}

void CorrectAnim::Stop() {
  if (image) image->fillAmount = 1;
  started = false;
}

void MarkWrong::OnStart() {
  Sequence& strokes = NewSequence(*this);
  if (right) {
    right->fillAmount = 0;
    strokes.Append(DoFillAmount(*right, 1, StrokeSeconds));
  }
  if (left) {
    left->fillAmount = 0;
    strokes.Append(DoFillAmount(*left, 1, StrokeSeconds));
  }
  strokes.AppendInterval(LingerSeconds);
  strokes.AppendCallback([this] { Owner().Destroy(); });
}

}  // namespace mirelune
