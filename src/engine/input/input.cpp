/*
 * Turns queued input events into calls on components and into state that can be polled. Step
 * clears what belonged to the last frame, lets go of hidden handlers, then takes the queue in
 * order and sends events on to Press, Move, Release, Wheel or Type. Press finds the handlers by
 * walking up from the node that was hit and keeps them in the Touch, where Move and Release find
 * them again. The wheel borrows the same touches for a pinch, without any handlers.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace mirelune {
namespace {

Node* NodeAt(Vec2 point) {
  const Graphic* hit = HitTest(PlaceAll(Stage::Current().Root()), point);
  return hit ? &hit->Owner() : nullptr;
}

// An inactive or disabled handler is passed over, and the search goes on up to its ancestors.
template <class Handler>
Component* Nearest(const Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
        return component.get();
    }
  }
  return nullptr;
}

template <class Handler>
void Tell(Component* target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (auto* handler = dynamic_cast<Handler*>(target)) (handler->*method)(event);
}

// Both are emptied before OnPointerUp runs, so no click can follow and a second LetGo sends
// nothing.
void LetGo(Input::Touch& touch) {
  touch.click = nullptr;
  Tell(std::exchange(touch.press, nullptr), &PressHandler::OnPointerUp, touch);
}

bool IsHidden(const Component* component) { return component && !component->IsActiveAndEnabled(); }

// The wheel's two fingers, which the mouse's finger (-1) never meets.
constexpr int WheelFingers[] = {-2, -3};

bool IsWheelFinger(const Input::Touch& touch) {
  return std::ranges::count(WheelFingers, touch.finger) > 0;
}

}  // namespace

void Input::Focus(Component& handler) {
  if (focus == &handler) return;
  Unfocus();
  if (dynamic_cast<TextHandler*>(&handler)) focus = handler;
}

void Input::Unfocus() {
  // Emptied before the call, so an Unfocus from within OnFocusLost finds nothing to do.
  if (auto* handler = dynamic_cast<TextHandler*>(std::exchange(focus, nullptr).Get())) {
    handler->OnFocusLost();
  }
}

void Input::HoldBack(const Object& holder, Action onBack) {
  backHolder = holder;
  onHeldBack = std::move(onBack);
}

void Input::Step() {
  back = false;
  if (IsHidden(focus)) Unfocus();
  // These fingers hold no handlers, so they can go without Release, and the tap count is left
  // alone.
  if (Time::Now(TimeKind::Real) - wheelAt >= PinchRestSeconds)
    std::erase_if(touches, IsWheelFinger);
  for (Touch& touch : touches) {
    touch.delta = {};
    if (IsHidden(touch.press) || IsHidden(touch.click)) LetGo(touch);
    // No OnEndDrag is sent. The touch stays marked as dragging, so its release will not count as a
    // tap.
    if (IsHidden(touch.drag)) touch.drag = nullptr;
  }

  // An event is popped only after its turn, so the return at a release keeps it and all that
  // follows for the next Step: Down, Up, Down takes one Step for the first and another for the
  // rest.
  for (bool pressed = false; !queue.empty(); queue.pop_front()) {
    const InputEvent event = queue.front();
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    const bool isDown = touch != touches.end();
    if (event.kind == InputEvent::Kind::Back) {
      if (backHolder) {
        Run(Action(onHeldBack));
      } else {
        back = true;
      }
    } else if (event.kind == InputEvent::Kind::Wheel) {
      Wheel(event);
    } else if (event.kind == InputEvent::Kind::Type || event.kind == InputEvent::Kind::Key) {
      Type(event);
    } else if (event.kind == InputEvent::Kind::Down && !isDown) {
      Press(event);
      pressed = true;
    } else if (event.kind == InputEvent::Kind::Move && isDown) {
      Move(*touch, event.position);
    } else if (event.kind == InputEvent::Kind::Up && isDown) {
      // The release waits a frame, so that those who poll see even the quickest press.
      if (pressed) return;
      Release(*touch);
      touches.erase(touch);
    }
  }
}

void Input::Press(const InputEvent& event) {
  const double now = Time::Now(TimeKind::Real);
  // Counted from the release of the last tap: after one released at 5.0 s, a press at 5.2 s and 30
  // pixels away gets one more than its count, while a press at 5.4 s starts again at 1.
  const bool again = now - lastTapAt <= MultiTapSeconds &&
                     Distance(event.position, lastTapPosition) <= MultiTapPixels;
  Touch& touch = touches.emplace_back();
  touch.finger = event.finger;
  touch.position = touch.pressPosition = event.position;
  touch.tapCount = again ? lastTapCount + 1 : 1;
  touch.underPointer = NodeAt(event.position);
  // Comes before OnPointerDown, so that a handler can take the focus there and keep it.
  if (focus && !(touch.underPointer && touch.underPointer->IsWithin(focus->Owner()))) Unfocus();
  // While one finger drags, the others only count as touches.
  if (AnyDragging()) return;

  // Each is sought on its own, so the press may go to one node and the drag to an ancestor.
  touch.press = Nearest<PressHandler>(touch.underPointer);
  touch.click = Nearest<ClickHandler>(touch.underPointer);
  touch.drag = Nearest<DragHandler>(touch.underPointer);
  Tell(touch.press, &PressHandler::OnPointerDown, touch);
}

void Input::Move(Touch& touch, Vec2 position) {
  // Adds up over a frame: moves from x 100 to 104 and on to 110 give a delta of 10.
  touch.delta += position - std::exchange(touch.position, position);
  if (!touch.drag) return;

  touch.underPointer = NodeAt(position);
  if (!touch.dragging) {
    if (Distance(position, touch.pressPosition) < DragThreshold || AnyDragging()) return;
    touch.dragging = true;
    // A drag that an ancestor takes is no longer a tap on what was pressed.
    if (touch.click && &touch.click->Owner() != &touch.drag->Owner()) LetGo(touch);
    Tell(touch.drag, &DragHandler::OnBeginDrag, touch);
  }
  Tell(touch.drag, &DragHandler::OnDrag, touch);
}

void Input::Release(Touch& touch) {
  touch.underPointer = NodeAt(touch.position);
  // Kept from LetGo, which clears it. The click is sent only if the release finds the same handler
  // again.
  const Ref<Component> click = touch.click;
  LetGo(touch);
  if (!touch.dragging) {
    lastTapAt = Time::Now(TimeKind::Real);
    lastTapPosition = touch.position;
    lastTapCount = touch.tapCount;
  }
  if (click == Nearest<ClickHandler>(touch.underPointer))
    Tell(click, &ClickHandler::OnPointerClick, touch);
  if (touch.dragging) Tell(touch.drag, &DragHandler::OnEndDrag, touch);
}

void Input::Wheel(const InputEvent& event) {
  PointerEvent pointer{.position = event.position, .pressPosition = event.position};
  pointer.underPointer = NodeAt(event.position);
  if (auto* scroller = dynamic_cast<ScrollHandler*>(Nearest<ScrollHandler>(pointer.underPointer))) {
    return scroller->OnScroll(pointer, event.notches);
  }

  // Elsewhere two fingers part about the pointer, or close, and lift once the wheel rests.
  wheelAt = Time::Now(TimeKind::Real);
  for (const int finger : WheelFingers) {
    if (std::ranges::find(touches, finger, &Touch::finger) != touches.end()) continue;
    const float side = finger == WheelFingers[0] ? -1 : 1;
    Touch& touch = touches.emplace_back();
    touch.finger = finger;
    touch.position = touch.pressPosition = event.position + Vec2(side * PinchSpread, 0);
  }
  for (Touch& touch : touches) {
    if (!IsWheelFinger(touch)) continue;
    const float side = touch.position.x < event.position.x ? -1 : 1;
    // One notch takes each finger from 100 to 125 pixels off, so the two part by 50. The floor of
    // 1 keeps each on its own side of a resting pointer, where the next notch looks for it.
    const float reach = std::max(
        std::abs(touch.position.x - event.position.x) + event.notches * PinchPerNotch / 2, 1.f);
    Move(touch, event.position + Vec2(side * reach, 0));
  }
}

void Input::Type(const InputEvent& event) {
  auto* handler = dynamic_cast<TextHandler*>(focus.Get());
  if (!handler) return;
  if (event.kind == InputEvent::Kind::Type) {
    handler->OnTextInput(event.text);
  } else {
    handler->OnEditKey(event.key);
  }
}

bool Input::AnyDragging() const { return std::ranges::any_of(touches, &Touch::dragging); }

}  // namespace mirelune
