// Wiring is how a template hands a rule its parts. A part that is not there is a fault, and it
// is reported in one fixed form, "Unwired: ...", on the log and to the stage, where tests read it.
#pragma once

#include <initializer_list>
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
  Wired& operator=(T& object) {
    *this = &object;
    return *this;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Wired& operator=(const Ref<U>& other) {
    *this = other.Get();
    return *this;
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

// Parts that the template lists, declared as a `Wired` part is. The list is unset until the
// template lists its first entry, and an entry that a lookup did not find leaves it unset for good;
// a template whose list is empty on purpose writes `nullptr`. Reading an unset list is reported.
template <class T>
class WiredList : public WiredPart {
 public:
  using Items = std::vector<Ref<T>>;

  explicit WiredList(const char* field) : WiredPart(field, typeid(T*)) {}

  WiredList& operator=(std::nullptr_t) {
    items.clear();
    Mark(!missed);
    return *this;
  }
  // Each entry, in order; one that a lookup did not find leaves the list unset.
  WiredList& operator=(std::initializer_list<Ref<T>> entries) {
    items.clear();
    missed = false;
    for (const Ref<T>& entry : entries) push_back(entry.Get());
    if (items.empty()) Mark(false);
    return *this;
  }
  void push_back(T* entry) {
    missed |= !entry;
    items.emplace_back(entry);
    Mark(!missed);
  }
  void push_back(T& entry) { push_back(&entry); }
  template <class U>
  requires std::convertible_to<U*, T*>
  void push_back(const Ref<U>& entry) { push_back(entry.Get()); }
  template <class U>
  void emplace_back(U&& entry) {
    push_back(std::forward<U>(entry));
  }

  const Items& All() const {
    Check();
    return items;
  }
  auto begin() const { return All().begin(); }
  auto end() const { return All().end(); }
  std::size_t size() const { return All().size(); }
  bool empty() const { return All().empty(); }
  const Ref<T>& operator[](std::size_t index) const { return All()[index]; }
  const Ref<T>& at(std::size_t index) const { return All().at(index); }
  const Ref<T>& front() const { return All().front(); }
  const Ref<T>& back() const { return All().back(); }

 private:
  Items items;
  bool missed = false;
};

// Each part that nothing set and that lies within a component below `root`, or within no
// component at all, described as "Unwired: ..." lines name it: by its component's type, node and
// field, or, for one that no component holds, by its field alone.
std::vector<std::string> UnsetParts(const Node& root);

}  // namespace mirelune
