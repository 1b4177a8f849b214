// The marks a hint leaves: the circling magnifier, the flying marker, the area and auto-hint
// rings, and the tip that tells of a video owed.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "play/play_records.h"

namespace mirelune {

class Node;

class HintMagnifier final : public Component {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float StaySeconds = 6;

  Wired<Image> magnifier{"magnifier"};
  float speed = 2;
  float moveCircleWidth = 30;
  float moveCircleHeight = 20;
  float offsetX = 0;
  float offsetY = -30;
  bool autoHide = true;
  float timeCounter = 0;

  static HintMagnifier* Zoom(Node& parent, Vec2 position);
  void Hide();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<Tween> mainTween;
};

// Opens from a flat line, stays a moment and closes.
class HintTipAnim final : public Component {
 public:
  static constexpr float OpenSeconds = 0.25f;
  static constexpr float StaySeconds = 3;

 private:
  void OnStart() override;
};

class FloatHint final : public Component {
 public:
  static constexpr float FlightSeconds = 1.5f;
  static constexpr float EndScale = 0.8f;

  Wired<Image> image{"image"};

  static void Show(Node& canvas, Vec2 from, const AnswerPosition& answerPosition,
                   Action onComplete);

 private:
  void Fly(Vec2 to, Action onComplete);
};

class AreaHintAnim final : public Component {
 public:
  Wired<Image> circleImage{"circleImage"};
  Wired<Particles> particleSystem{"particleSystem"};

 private:
  void OnStart() override;
  void OnDestroy() override;
  Ref<Tween> sequence;
};

class AutoHintAnim final : public Component {
 public:
  Wired<Image> circleImage{"circleImage"};
  Wired<Particles> particleSystem{"particleSystem"};

 private:
  void OnStart() override;
  void OnDestroy() override;
  Ref<Tween> sequence;
};

}  // namespace mirelune
