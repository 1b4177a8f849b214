// The fingers and the back key: polled, and sent on as pointer events.
#pragma once

#include <deque>

#include "engine/input/pointer.h"

namespace mirelune {

struct InputEvent {
  enum class Kind { Down, Move, Up, Back };

  Kind kind;
  int finger = 0;
  Vec2 position;  // In screen pixels; a release happens where the finger is.
};

class Input {
 public:
  static constexpr float DragThreshold = 10;

  struct Touch : PointerEvent {
    int finger = 0;
    Ref<Component> press, click, drag;
  };

  static Input& Current();

  // The fingers on the screen, in the order they came down.
  const std::vector<Touch>& Touches() const { return touches; }
  bool BackPressed() const { return back; }

  void Post(const InputEvent& event) { queue.push_back(event); }
  void Step();

 private:
  void Press(const InputEvent& event);
  void Move(Touch& touch, Vec2 position);
  void Release(Touch& touch);
  bool AnyDragging() const;

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  bool back = false;
};

}  // namespace mirelune
