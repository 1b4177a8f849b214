// Raises an event when its node is tapped.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace mirelune {

class Button : public Component, public ClickHandler {
 public:
  Event<> onClick;
  bool interactable = true;

  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick.Raise();
  }

 protected:
  void OnAttach() override {
    Graphic* face = Owner().Get<Graphic>();
    (face ? *face : Owner().Add<HitArea>()).takesHits = true;
  }
};

}  // namespace mirelune
