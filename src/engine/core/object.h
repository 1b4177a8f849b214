// Object is whatever can own listeners, tasks and tweens; Ref is how one is kept across frames.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace mirelune {

using Action = std::function<void()>;

// Calls an action that may be empty.
template <class... Args, class... Given>
void Run(const std::function<void(Args...)>& action, Given&&... args) {
  // A copy, because an action may well replace the one that is running.
  if (auto running = action) running(std::forward<Given>(args)...);
}

enum class Life { Alive, Destroyed, Freed };

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return *life == Life::Alive; }

  // How often this object has been hidden. A delayed task does not outlast a hiding.
  virtual int Hidings() const { return 0; }

  // Wraps a callback that is handed to someone else, so that it does nothing once this is gone.
  template <class F>
  auto Guard(F callback) const {
    return [life = life, callback = std::move(callback)](auto&&... args) {
      if (*life == Life::Alive) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  void MarkDestroyed() { *life = Life::Destroyed; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<Life> life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void FailOnEmptyRef();

// A borrowed object that reads as empty once it is destroyed. Until the end of that frame `->`
// still reaches it, so whatever destroys itself can finish its call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : target(&object), life(static_cast<const Object&>(object).life) {}
  Ref(T* object) {
    if (object) *this = Ref(*object);
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  T* Get() const { return life && *life == Life::Alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life || *life == Life::Freed) FailOnEmptyRef();
    return target;
  }

 private:
  T* target = nullptr;
  std::shared_ptr<const Life> life;
};

}  // namespace mirelune
