// Sound in memory, and the cuts that make a raw performance fit for the game.
#pragma once

#include <cstddef>
#include <vector>

namespace mirelune::bake {

inline constexpr int SampleRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

using Track = std::vector<Frame>;

// What still rings after `length` frames is mixed into the start, so the end runs into it.
void FoldIntoLoop(Track& track, size_t length);

// Drops the tail that can no longer be heard, and fades what is left of it.
void TrimTail(Track& track);

float PeakOf(const Track& track);
void Normalise(Track& track, float peak);

}  // namespace mirelune::bake
