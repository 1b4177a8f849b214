// Seeded random numbers (SplitMix64): one seed gives the same game with every compiler.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace mirelune {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // From min up to but without maxExclusive; min itself when that leaves nothing.
  int Range(int min, int maxExclusive);
  // Between the two ends, in either order.
  float Range(float from, float to) { return from + (to - from) * Value(); }
  // From 0 up to but without 1.
  float Value();

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
      using std::swap;
      swap(items[Range(0, left)], items[left - 1]);
    }
  }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace mirelune
