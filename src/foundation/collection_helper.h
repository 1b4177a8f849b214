// Shuffles a list in place, from a given seed or from the run's random source.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/random.h"
#include "engine/device.h"

namespace mirelune {

class CollectionHelper {
 public:
  // From the end: each place takes an item drawn from those not yet placed.
  template <class T>
  static void Shuffle(std::vector<T>& list, std::optional<std::uint64_t> seed = std::nullopt) {
    if (list.size() < 2) return;
    Random seeded(seed.value_or(0));
    Random& random = seed ? seeded : Rng();
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      using std::swap;
      swap(list[random.Range(0, n)], list[n - 1]);
    }
  }
};

}  // namespace mirelune
