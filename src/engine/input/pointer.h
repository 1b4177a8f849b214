// What a component derives from to hear the pointer. Each kind of event goes from the graphic that
// was hit up to the nearest node that handles it.
#pragma once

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

}  // namespace mirelune
