/*
 * Runs a component's callbacks when its state and its node's call for them. Refresh compares what
 * is wanted with the created and shown flags, which record the callbacks already run, and
 * SayFarewell undoes both in reverse order.
 */
#include "engine/scene/component.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/scene/stage.h"
#include "engine/scene/wiring.h"

namespace mirelune {

std::string Component::ClassName() const { return TypeName(typeid(*this)); }

void Component::SetEnabled(bool on) {
  enabled = on;
  Refresh();
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled && node->IsShown(); }

int Component::Hidings() const { return node->Hidings(); }

void Component::Remove() {
  if (!IsAlive()) return;
  MarkDestroyed();
  SayFarewell();
}

void Component::Refresh() {
  if (!IsAlive()) return;
  if (!created) {
    if (!node->IsShown() || Stage::Current().HoldsBack(*this)) return;
    created = true;
    Stage::Current().Enlist(*this);
    OnCreate();
  }
  // OnCreate may have removed the component, so its life is checked again.
  if (IsAlive() && shown != IsActiveAndEnabled()) {
    // The flag flips before the callback, so a Refresh from inside it does not run it twice.
    shown = !shown;
    shown ? OnEnable() : OnDisable();
  }
}

void Component::SayFarewell() {
  if (std::exchange(shown, false)) OnDisable();
  if (std::exchange(created, false)) OnDestroy();
}

}  // namespace mirelune
