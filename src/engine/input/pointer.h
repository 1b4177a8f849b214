// What a component derives from to hear the pointer and the keyboard. Each kind of pointer event
// goes from the graphic that was hit up to the nearest node that handles it.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mirelune {

struct PointerEvent {
  Vec2 position;  // In screen pixels.
  Vec2 pressPosition;
  Vec2 delta;  // In this frame.
  bool dragging = false;
  Ref<Node> underPointer;
};

struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Hears the wheel where the pointer is; elsewhere the wheel is a pinch.
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  // Notches away from the player are positive.
  virtual void OnScroll(const PointerEvent& event, float notches) = 0;
};

// The keys that edit a line of text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Hears the keyboard while it has the focus (Input::Focus).
struct TextHandler {
  virtual ~TextHandler() = default;
  // Typed or pasted text, in UTF-8, which may be invalid.
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnEditKey(EditKey key) = 0;
  // A press elsewhere, another focus, or the handler hidden.
  virtual void OnFocusLost() {}
};

}  // namespace mirelune
