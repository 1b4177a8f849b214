// The fingers, the wheel, the keyboard and the back key: polled, and sent on as pointer events.
#pragma once

#include <deque>
#include <string>

#include "engine/input/pointer.h"

namespace mirelune {

struct InputEvent {
  enum class Kind { Down, Move, Up, Back, Wheel, Type, Key };

  Kind kind;
  int finger = 0;
  Vec2 position;  // In screen pixels; a release happens where the finger is. The wheel's pointer.
  float notches = 0;  // Of the wheel; away from the player is positive.
  std::string text;   // Typed or pasted, in UTF-8.
  EditKey key = EditKey::Enter;
};

class Input {
 public:
  static constexpr float DragThreshold = 10;
  // A press this soon and this near after a tap counts on from it.
  static constexpr double MultiTapSeconds = 0.3;
  static constexpr float MultiTapPixels = 40;
  // The wheel's two fingers stand this far either side of the pointer, part by this much a notch,
  // and lift when the wheel has rested this long.
  static constexpr float PinchSpread = 100;
  static constexpr float PinchPerNotch = 50;
  static constexpr double PinchRestSeconds = 0.25;

  struct Touch : PointerEvent {
    int finger = 0;
    int tapCount = 1;  // 2 for the second press of a double tap.
    Ref<Component> press, click, drag;
  };

  static Input& Current();

  // The fingers on the screen, in the order they came down.
  const std::vector<Touch>& Touches() const { return touches; }
  bool BackPressed() const { return back; }

  // Sends the keyboard to a TextHandler component until the focus moves or it is hidden.
  void Focus(Component& handler);
  void Unfocus();
  Component* Focused() const { return focus; }
  // Whether the keyboard should be open.
  bool WantsText() const { return focus != nullptr; }

  // While `holder` lives, the back key goes to `onBack` alone and the game does not see it: a
  // window of the device's own, over the game.
  void HoldBack(const Object& holder, Action onBack);

  void Post(const InputEvent& event) { queue.push_back(event); }
  void Step();

 private:
  void Press(const InputEvent& event);
  void Move(Touch& touch, Vec2 position);
  void Release(Touch& touch);
  void Wheel(const InputEvent& event);
  void Type(const InputEvent& event);
  bool AnyDragging() const;

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  bool back = false;
  Ref<Component> focus;
  Ref<const Object> backHolder;
  Action onHeldBack;
  double lastTapAt = -1;
  Vec2 lastTapPosition;
  int lastTapCount = 0;
  double wheelAt = 0;
};

}  // namespace mirelune
