// Wiring is how a template hands a rule its parts. A part that is not there is a fault, and it
// is reported in one fixed form, "Unwired: ...", on the log and to the stage, where tests read it.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"

namespace mirelune {

class Node;

// The name of a type as the code spells it, without its namespace.
std::string TypeName(const std::type_info& type);

void ReportUnwired(std::string what);
void ReportMissingComponent(const Node& node, const std::type_info& wanted, std::string_view how);
void ReportMissingNode(const Node& node, std::string_view wanted, std::string_view how);
void ReportUnsetField(const std::type_info& wanted);

// A part that the template sets. It reads as a `Ref` does, and one whose target was destroyed
// reads as empty; but reading a part that nothing ever set is reported, once. A template that has
// no such part on purpose sets it to `nullptr`.
template <class T>
class Wired {
 public:
  Wired() = default;
  Wired(std::nullptr_t) : set(true) {}
  Wired(T& object) : ref(object), set(true) {}
  Wired(T* object) : ref(object), set(true) {}
  template <class U>
  requires std::convertible_to<U*, T*> Wired(const Ref<U>& other) : ref(other), set(true) {}

  T* Get() const {
    Check();
    return ref.Get();
  }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    Check();
    return ref.operator->();
  }
  operator Ref<T>() const { return Get(); }
  // Whether a template set it, to anything or to none.
  bool IsWired() const { return set; }

 private:
  void Check() const {
    if (set || reported) return;
    reported = true;
    ReportUnsetField(typeid(T));
  }

  Ref<T> ref;
  bool set = false;
  mutable bool reported = false;
};

}  // namespace mirelune
