/*
 * Hides the decoration at the start, plays the entrance chosen by `anim` after showDelay, and
 * listens for the opening's exit to fade it and, if asked, slide it away. Scale and shake run as
 * endless tweens, while the spin is turned frame by frame in OnUpdate, driven by rotationState and
 * tmpAngle.
 */
#include "story/openings/opening_clues.h"

#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"

namespace mirelune::story {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float Pulse = 0.35f;
constexpr float PulseScale = 1.2f;
constexpr float ShakeSeconds = 1;
constexpr Shake Wobble{{18, 18}, 60, 90, true};

}  // namespace

void OpeningClues::OnStart() {
  image = Owner().Need<Image>();
  rectTransform = Owner();
  if (image) image->color.a = 0;
  if (anim == OpeningClueAnim::Rotate) {
    Owner().rotation.z += StartTurn;
    // tmpAngle counts the turn by itself, whatever rotation the node was placed with. Starting at
    // 120 of 360 leaves 240 degrees, about 0.27 s at 900 a second.
    tmpAngle += StartTurn;
  }
  Timer::Schedule(
      showDelay, [this] { PlayInAnim(); }, *this);
  GameEvents::Current().OpeningOutEvent.Add(*this, [this] { OnOpeningOut(); });
}

void OpeningClues::PlayInAnim() {
  switch (anim) {
    case OpeningClueAnim::Scale:
      AnimScale();
      break;
    case OpeningClueAnim::Shake:
      AnimShake();
      break;
    case OpeningClueAnim::Scale_Shake:
      AnimScaleAndShake();
      break;
    case OpeningClueAnim::Rotate:
      rotationState = 0;
      AnimRotate();
      break;
    case OpeningClueAnim::Telescope:
      break;
  }
}

void OpeningClues::AnimScale() {
  if (image) DoFade(*image, 1, FadeIn).OnComplete([this] { FadeOutAuto(); });
  NewSequence(*this)
      .Append(DoScale(Owner(), PulseScale, Pulse))
      .Append(DoScale(Owner(), 1, Pulse))
      .SetLoops(Tween::Forever);
}

void OpeningClues::AnimShake() {
  if (image) DoFade(*image, 1, FadeIn);
  DoShakeAnchorPos(Owner(), ShakeSeconds, Wobble).SetLoops(Tween::Forever);
}

void OpeningClues::AnimScaleAndShake() {
  if (image) DoFade(*image, 1, FadeIn);
  // One round lasts 1.35 s: it grows until 0.35 s while the shake runs to 1 s, and shrinks back
  // from there.
  NewSequence(*this)
      .Append(DoScale(Owner(), PulseScale, Pulse))
      .Join(DoShakeAnchorPos(Owner(), ShakeSeconds, Wobble))
      .Insert(ShakeSeconds, DoScale(Owner(), 1, Pulse))
      .SetLoops(Tween::Forever);
}

void OpeningClues::AnimRotate() {
  Owner().Scaled(3.5f);
  Sequence& sequence = NewSequence(*this);
  if (image) sequence.Append(DoFade(*image, 1, 0.25f).SetEase(Ease::OutCirc));
  sequence.Join(DoScale(Owner(), 1, 0.15f).SetEase(Ease::OutCirc))
      .AppendInterval(Rng().Range(0.0f, 0.15f));
}

void OpeningClues::OnUpdate() {
  if (rotationState == 0) {
    const float turn = rotateSpeed * Time::Delta();
    Owner().rotation.z += turn;
    tmpAngle += turn;
  }
  if (rotationState != 2 && tmpAngle >= finalAngle) rotationState = 2;
}

// Reached only from the end of AnimScale's fade-in, so autoFadeDelay has no effect on the other
// kinds.
void OpeningClues::FadeOutAuto() {
  if (autoFadeDelay > 0 && image) DoFade(*image, 0, FadeIn).SetDelay(autoFadeDelay);
}

void OpeningClues::OnOpeningOut() {
  // With a box and a title, the opening's own group fade starts 1.3 s after the event (0.25 + 0.1
  // + 0.3 + 0.65), so this fade begins just ahead of it.
  if (image) DoFade(*image, 0, 0.25f).SetDelay(1.2f);
  OutAnim();
}

void OpeningClues::OutAnim() {
  if (!isWithOutAnim || isPlayingOutAnim) return;
  isPlayingOutAnim = true;
  // Left by its own width and the screen's: 200 wide on 1080 pixels goes to -1280.
  const float away = -(Owner().Width() + Camera::Main().ScreenPixels().x);
  DoAnchorPosX(Owner(), away, 0.3f).SetEase(Ease::InBack).SetDelay(Rng().Range(0.0f, 0.5f));
}

}  // namespace mirelune::story
