/*
 * Turns delays, repeats and end-of-frame work into tasks whose step says whether to go on. After
 * and Every are steps built on EachFrame, and Add stamps a task with its first frame and the
 * owner's hiding count. RunAll checks both before it calls the step.
 */
#include "engine/core/tasks.h"

namespace mirelune {
namespace {

bool Reached(double moment, TimeKind kind) { return Time::Now(kind) + Time::Tolerance >= moment; }

}  // namespace

Task& Tasks::After(const Object& owner, float seconds, Action action, TimeKind kind) {
  return EachFrame(owner, [due = Time::Now(kind) + seconds, kind, action = std::move(action)] {
    if (!Reached(due, kind)) return true;
    Run(action);
    return false;
  });
}

Task& Tasks::Every(const Object& owner, float seconds, Action action, TimeKind kind) {
  return EachFrame(owner,
                   [=, action = std::move(action), due = Time::Now(kind) + seconds]() mutable {
                     if (Reached(due, kind)) {
                       // Counting from the last due moment keeps small delays from adding up. With
                       // due 1.0 and a wait of 0.5, a run at 1.1 sets 1.5, but a run at 3.2 sets
                       // 3.2, so a long stall costs one extra run and not a burst.
                       due = std::max(due + seconds, Time::Now(kind));
                       action();
                     }
                     return true;
                   });
}

Task& Tasks::EachFrame(const Object& owner, std::function<bool()> step) {
  return Add(Current().delayed, owner, 1, std::move(step));
}

Task& Tasks::AtEndOfFrame(const Object& owner, Action action) {
  // With zero frames ahead it can still run in the pass that ends this frame.
  return Add(Current().endOfFrame, owner, 0, [action = std::move(action)] {
    Run(action);
    return false;
  });
}

Task& Tasks::Add(List& list, const Object& owner, int framesAhead, std::function<bool()> step) {
  Task& task = *list.emplace_back(std::make_unique<Task>());
  task.owner = owner;
  task.hidings = owner.Hidings();
  task.firstFrame = Time::Frame() + framesAhead;
  task.step = std::move(step);
  return task;
}

void Tasks::RunAll(List& list) {
  // By index, since a task may add more; those wait for the next pass.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // This refers to the task and not to its slot in the list, so it stays valid when the step
    // adds tasks and the vector grows.
    Task& task = *list[i];
    // Counts are compared, so an owner that was hidden and shown again between two passes still
    // ends the task.
    if (!task.owner || task.owner->Hidings() != task.hidings) task.Cancel();
    if (task.IsAlive() && Time::Frame() >= task.firstFrame && !task.step()) task.Cancel();
  }
  // Ended tasks are freed after the loop, because erasing inside it would shift the indices.
  std::erase_if(list, [](const auto& task) { return !task->IsAlive(); });
}

}  // namespace mirelune
