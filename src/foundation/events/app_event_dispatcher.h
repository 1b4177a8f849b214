// The app's event bus: events carried under a type name to listeners of that name. All listeners
// of one name take the same event type; each has an owner and ends with it.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

// The bus's events: `AppEvent<>` carries only its type name, the others data besides.
template <class... T>
struct AppEvent;

template <>
struct AppEvent<> {
  explicit AppEvent(std::string type) : type(std::move(type)) {}
  std::string type;
};

template <class T>
struct AppEvent<T> : AppEvent<> {
  AppEvent(std::string type, T data) : AppEvent<>(std::move(type)), data(std::move(data)) {}
  T data;
};

template <class T, class U>
struct AppEvent<T, U> : AppEvent<> {
  AppEvent(std::string type, T first, U second)
      : AppEvent<>(std::move(type)), first(std::move(first)), second(std::move(second)) {}
  T first;
  U second;
};

template <class T>
struct AppArrayEvent : AppEvent<> {
  AppArrayEvent(std::string type, std::vector<T> data)
      : AppEvent<>(std::move(type)), data(std::move(data)) {}
  std::vector<T> data;
};

template <class T>
struct AppListEvent : AppEvent<> {
  AppListEvent(std::string type, std::vector<T> data)
      : AppEvent<>(std::move(type)), data(std::move(data)) {}
  std::vector<T> data;
};

class AppEventDispatcher {
 public:
  // Appends a listener to the name's list. An empty name is ignored. A listener of another event
  // type than those the name already holds is refused with std::logic_error.
  template <class E>
  void AddEventListener(std::string_view type, const Object& owner,
                        std::function<void(const E&)> listener) {
    Add(type, typeid(E), owner, [listener = std::move(listener)](const void* event) {
      listener(*static_cast<const E*>(event));
    });
  }
  // Takes the owner's last listener of that event type out of the name's list; the name stays.
  template <class E>
  void RemoveEventListener(std::string_view type, const Object& owner) {
    Remove(type, typeid(E), owner);
  }
  // Takes the whole name away, with every listener of it.
  void RemoveEventListener(std::string_view type);

  // Calls the listeners of the event's name when they take exactly this event type, in the order
  // they were added, from a snapshot taken as the dispatch begins. Otherwise nothing happens.
  template <class E>
  requires std::derived_from<E, AppEvent<>>
  void DispatchEvent(const E& event) { Dispatch(event.type, typeid(E), &event); }
  void DispatchEvent(std::string_view type) { DispatchEvent(AppEvent<>(std::string(type))); }
  template <class T>
  void DispatchEventWith(std::string_view type, T data) {
    DispatchEvent(AppEvent<T>(std::string(type), std::move(data)));
  }
  template <class T, class U>
  void DispatchEventWith(std::string_view type, T first, U second) {
    DispatchEvent(AppEvent<T, U>(std::string(type), std::move(first), std::move(second)));
  }
  template <class T>
  void DispatchEventWithArray(std::string_view type, std::vector<T> data) {
    DispatchEvent(AppArrayEvent<T>(std::string(type), std::move(data)));
  }
  template <class T>
  void DispatchEventWithList(std::string_view type, std::vector<T> data) {
    DispatchEvent(AppListEvent<T>(std::string(type), std::move(data)));
  }

  void RemoveAllListeners() { eventListners.clear(); }
  // Once: empties the bus and refuses it from then on.
  void Dispose();
  bool IsDisposed() const { return disposed; }
  bool HasListeners(std::string_view type) const;

 private:
  struct Listener {
    Ref<const Object> owner;
    std::function<void(const void*)> call;
  };
  struct Entry {
    std::type_index eventType;
    std::vector<Listener> listeners;
  };

  void Add(std::string_view type, std::type_index eventType, const Object& owner,
           std::function<void(const void*)> call);
  void Remove(std::string_view type, std::type_index eventType, const Object& owner);
  void Dispatch(std::string_view type, std::type_index eventType, const void* event);

  std::map<std::string, Entry, std::less<>> eventListners;
  bool disposed = false;
};

}  // namespace mirelune
