/*
 * Counts the run's seconds upwards in timeCount and shows what remains of the limit. OnUpdate
 * passes the frame time to Step, which redraws the face or, once the limit is used up, raises
 * ChallengeFailEvent. The clock listens to that event itself and pauses.
 */
#include "play/challenge/challenge_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "foundation/events/game_events.h"
#include "foundation/widgets/effects.h"
#include "play/clock/bottom_bar.h"

namespace mirelune {

void ChallengeTimer::OnCreate() {
  GameEvents& events = GameEvents::Current();
  // This pause stops Step from raising the same event again on the next frame.
  events.ChallengeFailEvent.Add(*this, [this] { Pause(); });
  events.ChallengeTimeLimitEvent.Add(*this,
                                     [this](float limit) { SetCHALLENGE_TIME_LIMIT(limit); });
}

void ChallengeTimer::OnUpdate() {
  if (!isPaused) Step(Time::Delta());
}

float ChallengeTimer::SecondsLeft() const {
  return std::max(0.0f, CHALLENGE_TIME_LIMIT - timeCount);
}

void ChallengeTimer::Step(float seconds) {
  if (isPaused) return;
  timeCount += seconds;
  // The interval only holds back the clock's first drawing: seconds added back later take the
  // count below it again, and the face must still follow them.
  if (!drawn && timeCount < timeCountingInterval) return;
  const float f = 1 - timeCount / CHALLENGE_TIME_LIMIT;
  if (f <= 0) {
    if (digitTime) digitTime->text = "0";
    GameEvents::Current().ChallengeFailEvent.Raise();
    return;
  }
  Redraw();
}

void ChallengeTimer::Redraw() {
  drawn = true;
  // With a limit of 20 and a count of 5, left is 15 and f is 0.75.
  const float left = CHALLENGE_TIME_LIMIT - timeCount;
  const float f = 1 - timeCount / CHALLENGE_TIME_LIMIT;
  if (digitTime) digitTime->text = std::to_string(static_cast<int>(std::nearbyint(left)));
  GameEvents::Current().ChallengeTimeLeftEvent.Raise(std::max(0.0f, left));
  if (RotationPivot* hand = clockPointerPivot) {
    // Under a minute the hand makes one turn a second; from 60 up it moves 6 degrees a second, so
    // 90 seconds left gives -540.
    hand->SetRotation({0, 0, -(left < 60 ? 360 * left : 6 * left)});
  }
  if (RotationPivot* sweep = clockPointerPivotMin) sweep->SetRotation({0, 0, -360 * f});
}

void ChallengeTimer::SetTitle(const std::string& words) {
  if (title) title->text = words;
}

void ChallengeTimer::AddTime(float time, Action onComplete) {
  // The effect may outlast the clock, so the callback holds a Ref and tests it; onComplete runs
  // either way.
  const Ref<ChallengeTimer> self(this);
  const auto finish = [self, time, onComplete = std::move(onComplete)] {
    if (ChallengeTimer* timer = self) {
      // The count may go below zero: 60 seconds added at 20 of 20 gives -40, which leaves 60. A
      // paused clock stays paused until Resume.
      timer->timeCount -= time;
      timer->Redraw();
    }
    Run(onComplete);
  };
  AddTimeAnim* effect = AddTimeAnim::Show(Owner(), time, finish);
  // Without an effect nothing would call finish later, so the time is given at once.
  if (!effect) return finish();
  Vec2 at = Owner().WorldPosition();
  if (Image* face = clock) at = face->Owner().WorldPosition();
  effect->ShowInit(at + Vec2(0, AddTimeEffectHeight), 1);
}

}  // namespace mirelune
