// A typed event. Each listener has an owner and ends with it.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace mirelune {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(const Object& owner, Listener listener) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    entries.push_back({owner, std::move(listener)});
  }

  // Listens with a method of the owner: `event.Add(*this, &Bar::OnCoins)`.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner& owner, Method method) {
    Add(owner, Listener([&owner, method](Args... args) { (owner.*method)(args...); }));
  }

  void Remove(const Object& owner) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner == &owner; });
  }
  void RemoveAll() { entries.clear(); }

  // Calls those who listened when the raise began, in the order they were added.
  void Raise(Args... args) const {
    for (const Entry& entry : std::vector(entries)) {
      if (entry.owner) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Object> owner;
    Listener listener;
  };
  std::vector<Entry> entries;
};

}  // namespace mirelune
