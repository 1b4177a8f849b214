/*
 * Passes each action and its owner on to the engine's tasks; the two delayed forms differ only in
 * the clock that measures the delay.
 */
#include "foundation/time/timer.h"

#include "engine/core/tasks.h"

namespace mirelune {

void Timer::Schedule(float delay, Action task, const Object& owner) {
  Tasks::After(owner, delay, std::move(task), TimeKind::Game);
}

void Timer::ScheduleRealtime(float delay, Action task, const Object& owner) {
  Tasks::After(owner, delay, std::move(task), TimeKind::Real);
}

void Timer::ScheduleEndOfFrame(Action task, const Object& owner) {
  Tasks::AtEndOfFrame(owner, std::move(task));
}

}  // namespace mirelune
