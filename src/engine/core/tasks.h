// Work for later frames. A task ends when its owner is destroyed or hidden, and never runs inside
// the call that schedules it.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace mirelune {

class Task final : public Object {
 public:
  void Cancel() { MarkDestroyed(); }

 private:
  friend class Tasks;

  Ref<const Object> owner;
  int hidings = 0;
  std::int64_t firstFrame = 0;
  std::function<bool()> step;
};

class Tasks {
 public:
  static Tasks& Current();

  static Task& After(const Object& owner, float seconds, Action action,
                     TimeKind kind = TimeKind::Game);
  // Runs `action` every `seconds`, the first time after one full wait.
  static Task& Every(const Object& owner, float seconds, Action action,
                     TimeKind kind = TimeKind::Game);
  // Runs `step` once a frame, from the next one, for as long as it returns true.
  static Task& EachFrame(const Object& owner, std::function<bool()> step);
  // Runs `action` when this frame has been drawn.
  static Task& AtEndOfFrame(const Object& owner, Action action);

  void RunDelayed() { RunAll(delayed); }
  void RunEndOfFrame() { RunAll(endOfFrame); }

 private:
  using List = std::vector<std::unique_ptr<Task>>;

  static Task& Add(List& list, const Object& owner, int framesAhead, std::function<bool()> step);
  static void RunAll(List& list);

  List delayed;
  List endOfFrame;
};

}  // namespace mirelune
