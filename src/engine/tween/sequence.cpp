/*
 * Keeps a sequence's steps sorted by start and passes its time on to them. Tweens and callbacks
 * enter through Insert, which extends the duration. PlayPass then gives each step the time less
 * the step's start, and a step still ahead ignores the negative time.
 */
#include <algorithm>

#include "engine/tween/tween.h"

namespace mirelune {

Sequence& Sequence::AppendInterval(float seconds) {
  // A Join after an interval starts with the interval: after a 1 s tween and a 0.5 s wait, at 1,
  // not 1.5.
  lastAppendedAt = duration;
  duration += std::max(seconds, 0.f);
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  return Insert(duration, Tweens::NewSequence(*this).OnComplete(std::move(action)), true);
}

Sequence& Sequence::InsertCallback(float time, Action action) {
  return Insert(time, Tweens::NewSequence(*this).OnComplete(std::move(action)), false);
}

Sequence& Sequence::Insert(double time, Tween& tween, bool appended) {
  tween.nested = true;
  // A step goes behind those with the same start, so they play in the order added.
  steps.insert(std::ranges::upper_bound(steps, time, {}, &Step::start), {time, tween});
  duration = std::max(duration, time + tween.TotalDuration());
  if (appended) lastAppendedAt = time;
  return *this;
}

void Sequence::PlayPass(double time, int lap) {
  // By index, since a callback may insert steps; one that kills the sequence ends the loop.
  for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
    if (steps[i].tween) steps[i].tween->PlayTo(time - steps[i].start, lap);
  }
}

void Sequence::ScrubPass(double time, int lap) {
  // Steps that lie ahead go back to their start, the latest first; then the others have their say.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (step->tween && step->start > time) step->tween->ScrubTo(-1, lap);
  }
  for (const Step& step : steps) {
    if (step.tween && step.start <= time) step.tween->ScrubTo(time - step.start, lap);
  }
}

void Sequence::RewindPass() {
  for (const Step& step : steps) {
    if (step.tween) step.tween->Rewind();
  }
}

void Sequence::OnEnded() {
  for (const Step& step : steps) {
    if (step.tween) step.tween->Kill();
  }
}

}  // namespace mirelune
