// Slow work done off the main thread, with its result delivered on it.
#pragma once

#include <optional>

#include "engine/core/object.h"

namespace mirelune {

class Workers {
 public:
  // With `lockstep` every job is delivered in the frame after it began, however long it takes,
  // so that a run on a manual clock can be repeated exactly.
  explicit Workers(bool lockstep);
  ~Workers();

  static Workers& Current();

  // `work` must touch nothing of the game. `done` gets its result, unless the owner is gone.
  template <class Work, class Done>
  static void Start(const Object& owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<decltype(work())>>();
    Current().Enqueue([result, work = std::move(work)] { result->emplace(work()); },
                      owner.Guard([result, done = std::move(done)] { done(std::move(**result)); }));
  }

  bool Busy() const;
  void Deliver();

 private:
  struct Pool;

  void Enqueue(Action work, Action done);

  bool lockstep;
  std::unique_ptr<Pool> pool;
};

}  // namespace mirelune
