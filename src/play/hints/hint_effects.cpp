/*
 * Plays the short-lived hint visuals: a circling magnifier, a tip that unfolds, a marker flying to
 * an answer and two area highlights. Each builds a tween sequence on start or on request and
 * destroys its own node at the end, so callers need not clean up.
 */
#include "play/hints/hint_effects.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "foundation/widgets/get_move_path.h"

namespace mirelune {

HintMagnifier* HintMagnifier::Zoom(Node& parent, Vec2 position) {
  auto* magnifier = InstantiateAt<HintMagnifier>("Prefabs/Hint/HintMagnifier", parent);
  if (magnifier) magnifier->Owner().At(position);
  return magnifier;
}

// With autoHide it waits 1 second, fades in, stays, fades out and removes itself. Without it, the
// magnifier appears after 0.1 and remains until Hide is called.
void HintMagnifier::OnStart() {
  if (!magnifier) return;
  magnifier->color.a = 0;
  Sequence& sequence = NewSequence(*this);
  sequence.AppendInterval(autoHide ? 1.f : 0.1f);
  sequence.Append(DoFade(*magnifier, 1, FadeSeconds));
  if (autoHide) {
    sequence.AppendInterval(StaySeconds);
    sequence.Append(DoFade(*magnifier, 0, FadeSeconds));
    sequence.AppendCallback([this] { Owner().Destroy(); });
  }
  mainTween = sequence;
}

// Moves the image along an ellipse around the offset; at timeCounter 0 it sits at the right-hand
// end, moveCircleWidth from the centre.
void HintMagnifier::OnUpdate() {
  timeCounter += speed * Time::Delta();
  if (!magnifier) return;
  magnifier->Owner().anchoredPosition = {std::cos(timeCounter) * moveCircleWidth + offsetX,
                                         std::sin(timeCounter) * moveCircleHeight + offsetY};
}

void HintMagnifier::Hide() {
  // The running sequence is stopped first, or its own fades would compete with the one started
  // below.
  if (Tween* tween = mainTween) tween->Kill();
  if (!magnifier) return Owner().Destroy();
  mainTween = &DoFade(*magnifier, 0, 0.3f).OnComplete([this] { Owner().Destroy(); });
}

void HintMagnifier::OnDestroy() {
  if (Tween* tween = mainTween) tween->Kill();
}

void HintTipAnim::OnStart() {
  Node& tip = Owner();
  tip.scale.y = 0;
  Sequence& sequence = NewSequence(*this);
  sequence.Append(DoScaleY(tip, 1, OpenSeconds));
  sequence.AppendInterval(StaySeconds);
  sequence.Append(DoScaleY(tip, 0, OpenSeconds));
  sequence.AppendCallback([this] { Owner().Destroy(); });
}

// onComplete is run on every path, including when the prefab or its component is missing.
// GameController relies on this to allow the next hint.
void FloatHint::Show(Node& canvas, Vec2 from, const AnswerPosition& answerPosition,
                     Action onComplete) {
  Node* node = InstantiateAt("Prefabs/Hint/FloatHint", canvas);
  if (!node) return Run(onComplete);
  node->SetWorldPosition(from);
  if (auto* hint = node->Need<FloatHint>()) {
    hint->Fly(answerPosition.Position, std::move(onComplete));
  } else {
    Run(onComplete);
  }
}

void FloatHint::Fly(Vec2 to, Action onComplete) {
  Node& marker = Owner();
  Sequence& sequence = NewSequence(*this);
  sequence.Append(DoPath(marker,
                         GetMovePath::GetDiamondMovePath(marker.WorldPosition(), to,
                                                         ParticleMoveType::LeftUpSmall),
                         FlightSeconds)
                      .SetEase(Ease::OutCubic));
  // Joined to the flight, so the marker shrinks or grows to EndScale while it moves.
  sequence.Join(DoScale(marker, EndScale, FlightSeconds).SetEase(Ease::OutCubic));
  sequence.AppendInterval(0.15f);
  if (image) sequence.Append(DoFade(*image, 0, 0.35f));
  sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
    Owner().Destroy();
    Run(onComplete);
  });
}

void AreaHintAnim::OnStart() {
  Sequence& main = NewSequence(*this);
  if (circleImage) {
    // Five passes of 0.8 take 4 seconds, from 1 to 5. The odd number leaves the circle faded out
    // before the node goes at 6.
    main.Insert(1, DoFade(*circleImage, 0, 0.8f).SetLoops(5, LoopType::Yoyo));
  }
  main.InsertCallback(3, [this] {
    if (Particles* sparks = particleSystem) sparks->Stop();
  });
  main.InsertCallback(6, [this] { Owner().Destroy(); });
  sequence = main;
}

void AreaHintAnim::OnDestroy() {
  if (Tween* tween = sequence) tween->Kill();
}

// The circle fills during the first second and fades in the next; the particles stop at 4, and the
// rest of the time until 6 lets those already out finish.
void AutoHintAnim::OnStart() {
  Sequence& main = NewSequence(*this);
  if (circleImage) {
    circleImage->fillAmount = 0;
    main.Insert(0, DoFillAmount(*circleImage, 1, 1));
    main.Insert(1, DoFade(*circleImage, 0, 1));
  }
  main.InsertCallback(4, [this] {
    if (Particles* sparks = particleSystem) sparks->Stop();
  });
  main.InsertCallback(6, [this] { Owner().Destroy(); });
  sequence = main;
}

void AutoHintAnim::OnDestroy() {
  if (Tween* tween = sequence) tween->Kill();
}

}  // namespace mirelune
