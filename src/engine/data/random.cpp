/*
 * Steps a 64-bit state and derives whole numbers and fractions from it.
 */
#include "engine/data/random.h"

namespace mirelune {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = std::int64_t{maxExclusive} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// The 24 bits kept fit a float exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

std::uint64_t Random::Next() {
  std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

}  // namespace mirelune
