// Wiring is how a template hands a rule its parts. A part that is not there is a fault, and it
// is reported in one fixed form, "Unwired: ...", on the log and to the stage, where tests read it.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

class Node;

// The name of a type as the code spells it, without its namespace.
std::string TypeName(const std::type_info& type);

void ReportUnwired(std::string_view what);
void ReportMissingComponent(const Node& node, const std::type_info& wanted, std::string_view how);
void ReportMissingNode(const Node& node, std::string_view wanted, std::string_view how);
// Given the type of a pointer to the part.
void ReportUnsetField(const void* part, const std::type_info& pointer);

// What every `Wired` part shares: its type, whether a template set it, and its place among the
// parts now alive, so that a part that nothing set can be found before anything reads it.
class WiredPart {
 public:
  // Whether a template set it, to anything or to none.
  bool IsWired() const { return set; }
  // The type of a pointer to the part.
  const std::type_info& PointerType() const { return *pointer; }
  // Each part now alive that nothing set, in no order.
  static std::vector<const WiredPart*> Unset();

 protected:
  explicit WiredPart(const std::type_info& pointer, bool set);
  WiredPart(const WiredPart& other);
  WiredPart& operator=(const WiredPart& other);
  ~WiredPart();

  void Check() const {
    if (set || reported) return;
    reported = true;
    ReportUnsetField(this, *pointer);
  }

  bool set = false;

 private:
  void Enlist();

  const std::type_info* pointer;
  mutable bool reported = false;
  WiredPart* previous = nullptr;
  WiredPart* next = nullptr;
};

// A part that the template sets. It reads as a `Ref` does, and one whose target was destroyed
// reads as empty; but reading a part that nothing ever set is reported, once, and so is a part
// that a screen holds unset once it is built (see `UnsetParts`). A template that has no such part
// on purpose sets it to `nullptr`.
template <class T>
class Wired : public WiredPart {
 public:
  // A pointer's type, since T may be only declared here.
  Wired() : WiredPart(typeid(T*), false) {}
  Wired(std::nullptr_t) : WiredPart(typeid(T*), true) {}
  Wired(T& object) : WiredPart(typeid(T*), true), ref(object) {}
  Wired(T* object) : WiredPart(typeid(T*), true), ref(object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Wired(const Ref<U>& other)
      : WiredPart(typeid(T*), true), ref(other) {}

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

 private:
  Ref<T> ref;
};

// Each part that nothing set and that lies within a component below `root`, described as
// "Unwired: ..." lines name it, with its component's type and node.
std::vector<std::string> UnsetParts(const Node& root);

}  // namespace mirelune
