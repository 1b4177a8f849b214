// Runs an action once, later, on behalf of a component: it never runs once its owner is destroyed
// or hidden, and never inside the call that schedules it.
#pragma once

#include "engine/core/object.h"

namespace mirelune {

class Timer {
 public:
  // After `delay` seconds of game time, which the time scale slows or stops.
  static void Schedule(float delay, Action task, const Object& owner);
  // After `delay` seconds of real time.
  static void ScheduleRealtime(float delay, Action task, const Object& owner);
  // When this frame has been drawn.
  static void ScheduleEndOfFrame(Action task, const Object& owner);
};

}  // namespace mirelune
