// The challenge's clock: counts the run's seconds down from its limit, turns its hands, shows the
// seconds left, and tells the board when the time is up.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class RotationPivot;

class ChallengeTimer final : public Component {
 public:
  static constexpr float AddTimeEffectHeight = 3;  // World units above the clock.

  // Set by the scene.
  Wired<Text> title{"title"};
  Wired<Image> clock{"clock"};
  Wired<RotationPivot> clockPointerPivot{"clockPointerPivot"},
      clockPointerPivotMin{"clockPointerPivotMin"};
  Wired<Text> digitTime{"digitTime"};
  float timeCountingInterval = 0;

  float CHALLENGE_TIME_LIMIT = 20;
  float timeCount = 0;
  bool isPaused = false;
  bool drawn = false;  // The face has been drawn once; from then on it follows every step.

  void Reset() { timeCount = 0; }
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  void SetCHALLENGE_TIME_LIMIT(float value) { CHALLENGE_TIME_LIMIT = value; }
  void AddTime(float time, Action onComplete);
  void SetTitle(const std::string& words);
  float SecondsLeft() const;
  // Moves the clock on by `seconds` and redraws it, as one frame does.
  void Step(float seconds);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Redraw();
};

}  // namespace mirelune
