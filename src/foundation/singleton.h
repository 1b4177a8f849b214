// The two kinds of single instance: a component that registers itself, and a plain object made on
// first use. Both belong to the run, so a restart starts without them.
#pragma once

#include "engine/core/services.h"
#include "engine/scene/component.h"

namespace mirelune {

// A component whose latest created instance answers for the run. Nothing makes one on demand:
// Instance() is empty until such a component exists, and again once it is destroyed.
template <class T>
class ComponentSingleton : public Component {
 public:
  static T* Instance() { return PerRun<Slot>().instance.Get(); }

 protected:
  // A derived component that overrides this calls it first.
  void OnCreate() override { PerRun<Slot>().instance = static_cast<T&>(*this); }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

// A plain object made with its parameterless constructor on first use, kept for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() { return PerRun<T>(); }
};

}  // namespace mirelune
