#include "foundation/widgets/animated_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/time/timer.h"

namespace mirelune {

void AnimatedButton::OnAttach() {
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

Image* AnimatedButton::Face() const { return btnImg ? btnImg.Get() : Owner().Get<Image>(); }

void AnimatedButton::OnStart() {
  if (!btnImg) btnImg = Face();
  if (btnImg) commonSprite = btnImg->sprite;
}

// The press and its release play on real time, as the press is measured: a dialog that stops
// the game behind it would otherwise leave its buttons sunk and greyed.
void AnimatedButton::OnPointerDown(const PointerEvent&) {
  isDown = true;
  if (!Accepts() || !hasAnim) return;
  if (btnImg) {
    if (clickSprite) btnImg->sprite = clickSprite;
    btnImg->color = {PressedShade, PressedShade, PressedShade, 1};
    lookPressed = true;
  }
  Tweens::KillAll(Owner(), true);
  DoScale(Owner(), PressedScale, PressSeconds).SetEase(Ease::OutCubic).SetRealtime();
  realtimeSinceStartup = Time::Now(TimeKind::Real);
}

void AnimatedButton::RestoreLook() {
  lookPressed = false;
  if (!btnImg) return;
  btnImg->sprite = commonSprite;
  btnImg->color = Color::White();
}

void AnimatedButton::OnDisable() {
  if (lookPressed) RestoreLook();
}

void AnimatedButton::OnPointerUp(const PointerEvent&) {
  if (!Accepts() || !hasAnim) return;
  const double shown = Time::Now(TimeKind::Real) - realtimeSinceStartup;
  if (shown >= minInterval) {
    RestoreLook();
  } else {
    Timer::ScheduleRealtime(
        static_cast<float>(minInterval - shown), [this] { RestoreLook(); }, *this);
  }
  Tweens::KillAll(Owner(), true);
  DoScale(Owner(), 1, ReleaseSeconds).SetEase(Ease::OutBack, ReleaseOvershoot).SetRealtime();
}

void AnimatedButton::OnPointerClick(const PointerEvent&) {
  if (!Accepts() || !isDown) return;
  isDown = false;
  blockInput = true;
  if (IsActiveAndEnabled()) onClick.Raise();
  // A button hidden by its own click stays blocked until it is shown again.
  if (IsAlive() && IsActiveAndEnabled()) {
    Timer::ScheduleRealtime(
        BlockSeconds, [this] { blockInput = false; }, *this);
  }
}

}  // namespace mirelune
