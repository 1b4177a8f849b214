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
class WiredPart;

// The name of a type as the code spells it, without its namespace.
std::string TypeName(const std::type_info& type);

void ReportUnwired(std::string_view what);
void ReportMissingComponent(const Node& node, const std::type_info& wanted, std::string_view how);
void ReportMissingNode(const Node& node, std::string_view wanted, std::string_view how);
void ReportUnsetField(const WiredPart& part);

// What every `Wired` part shares: its field's name and type, whether a template set it, and its
// place among the parts now alive, so that a part that nothing set can be found before anything
// reads it.
class WiredPart {
 public:
  // Whether a template set it, to something or to none on purpose.
  bool IsWired() const { return set; }
  // The name of the field, as its component declares it.
  const char* Field() const { return field; }
  // The type of a pointer to the part.
  const std::type_info& PointerType() const { return *pointer; }
  // Each part now alive that nothing set, in no order.
  static std::vector<const WiredPart*> Unset();

 protected:
  WiredPart(const char* field, const std::type_info& pointer);
  WiredPart(const WiredPart& other);
  // Takes the other's state; the field keeps its own name.
  WiredPart& operator=(const WiredPart& other);
  ~WiredPart();

  void Check() const {
    if (set || reported) return;
    reported = true;
    ReportUnsetField(*this);
  }
  void Mark(bool wired) {
    set = wired;
    reported = false;
  }

 private:
  void Enlist();

  const char* field;
  const std::type_info* pointer;
  bool set = false;
  mutable bool reported = false;
  WiredPart* previous = nullptr;
  WiredPart* next = nullptr;
};

// A part that the template sets, declared with its field's name: `Wired<Button>
// btnHint{"btnHint"}`. It reads as a `Ref` does, and one whose target was destroyed reads as empty.
// A part is set by something that is there: a lookup that found nothing leaves it unset, as if
// never written. Reading a part that is unset is reported, once, and so is a part that a screen
// holds unset once it is built (see `UnsetParts`). A template that has no such part on purpose
// writes `nullptr`.
template <class T>
class Wired : public WiredPart {
 public:
  // A pointer's type, since T may be only declared here.
  explicit Wired(const char* field) : WiredPart(field, typeid(T*)) {}

  // None, on purpose: only a `nullptr` written as such says so.
  Wired& operator=(std::nullptr_t) {
    ref = nullptr;
    Mark(true);
    return *this;
  }
  Wired& operator=(T* object) {
    ref = object;
    Mark(object != nullptr);
    return *this;
  }
  Wired& operator=(T& object) { return *this = &object; }
  template <class U>
  requires std::convertible_to<U*, T*> Wired& operator=(const Ref<U>& other) {
    return *this = other.Get();
  }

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

// Each part that nothing set and that lies within a component below `root`, or within no
// component at all, described as "Unwired: ..." lines name it: by its component's type, node and
// field, or, for one that no component holds, by its field alone.
std::vector<std::string> UnsetParts(const Node& root);

}  // namespace mirelune
