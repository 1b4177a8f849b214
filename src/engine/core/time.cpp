/*
 * BeginFrame moves both clocks on by one frame, and the static getters read them from the current
 * Time.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace mirelune {

float Time::Delta(TimeKind kind) {
  return static_cast<float>(kind == TimeKind::Game ? Current().gameDelta : Current().realDelta);
}

double Time::Now(TimeKind kind) {
  return kind == TimeKind::Game ? Current().gameNow : Current().realNow;
}

void Time::BeginFrame(double realSeconds) {
  realDelta = realSeconds;
  // The cap comes before the scale: a stall of 2 s at scale 0.5 adds 1/6 s of game time, while
  // real time gains the full 2 s.
  gameDelta = std::min(realSeconds, LongestFrame) * scale;
  realNow += realDelta;
  gameNow += gameDelta;
  ++frame;
}

}  // namespace mirelune
