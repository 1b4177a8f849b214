#include "engine/input/input.h"

#include <utility>

#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace mirelune {
namespace {

Node* NodeAt(Vec2 point) {
  const Graphic* hit = HitTest(PlaceAll(Stage::Current().Root()), point);
  return hit ? &hit->Owner() : nullptr;
}

template <class Handler>
Component* Nearest(const Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return component.get();
    }
  }
  return nullptr;
}

template <class Handler>
void Tell(Component* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (auto* handler = dynamic_cast<Handler*>(target)) (handler->*method)(event);
}

void LetGo(Input::Touch& touch) {
  touch.click = nullptr;
  Tell(std::exchange(touch.press, nullptr), &PressHandler::OnPointerUp, touch);
}

bool IsHidden(const Component* component) { return component && !component->IsActiveAndEnabled(); }

}  // namespace

void Input::Step() {
  back = false;
  for (Touch& touch : touches) {
    touch.delta = {};
    if (IsHidden(touch.press) || IsHidden(touch.click)) LetGo(touch);
    if (IsHidden(touch.drag)) touch.drag = nullptr;
  }

  for (bool pressed = false; !queue.empty(); queue.pop_front()) {
    const InputEvent event = queue.front();
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    const bool isDown = touch != touches.end();
    if (event.kind == InputEvent::Kind::Back) {
      back = true;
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
  Touch& touch = touches.emplace_back();
  touch.finger = event.finger;
  touch.position = touch.pressPosition = event.position;
  // While one finger drags, the others only count as touches.
  if (AnyDragging()) return;

  touch.underPointer = NodeAt(event.position);
  touch.press = Nearest<PressHandler>(touch.underPointer);
  touch.click = Nearest<ClickHandler>(touch.underPointer);
  touch.drag = Nearest<DragHandler>(touch.underPointer);
  Tell(touch.press, &PressHandler::OnPointerDown, touch);
}

void Input::Move(Touch& touch, Vec2 position) {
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
  const Ref<Component> click = touch.click;
  LetGo(touch);
  if (click == Nearest<ClickHandler>(touch.underPointer)) Tell(click, &ClickHandler::OnPointerClick, touch);
  if (touch.dragging) Tell(touch.drag, &DragHandler::OnEndDrag, touch);
}

bool Input::AnyDragging() const { return std::ranges::any_of(touches, &Touch::dragging); }

}  // namespace mirelune
