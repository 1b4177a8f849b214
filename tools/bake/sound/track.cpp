/*
 * Edits a Track in place: a loop has its tail folded into its start, an effect has its tail cut
 * and faded, and either can be scaled to a given peak. Levels are judged by the louder of the two
 * channels.
 */
#include "bake/sound/track.h"

#include <algorithm>
#include <cmath>

namespace mirelune::bake {
namespace {

constexpr float InaudibleShareOfPeak = 0.01F;
// 882 frames, or 20 ms.
constexpr size_t FadeFrames = SampleRate / 50;

float Level(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

void Scale(Frame& frame, float gain) { frame = {frame.left * gain, frame.right * gain}; }

}  // namespace

void FoldIntoLoop(Track& track, size_t length) {
  for (size_t at = length; at < track.size(); ++at) {
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 100,
    // frame 230 is added to frame 30. The length must not be zero.
    track[at % length].left += track[at].left;
    track[at % length].right += track[at].right;
  }
  track.resize(length);
}

void TrimTail(Track& track) {
  // Relative to the peak, so a quiet effect is not cut sooner than a loud one.
  const float inaudible = PeakOf(track) * InaudibleShareOfPeak;
  while (!track.empty() && Level(track.back()) < inaudible) track.pop_back();
  // Counts back from the end: the last frame is scaled to 0, the one 441 before it to a half. A
  // shorter track is faded over what it has.
  for (size_t left = 0; left < std::min(FadeFrames, track.size()); ++left) {
    Scale(track[track.size() - 1 - left], static_cast<float>(left) / FadeFrames);
  }
}

float PeakOf(const Track& track) {
  float peak = 0;
  for (Frame frame : track) peak = std::max(peak, Level(frame));
  return peak;
}

void Normalise(Track& track, float peak) {
  // The track must not be silent. A peak of 0.35 brought to 0.7 gives a gain of 2.
  const float gain = peak / PeakOf(track);
  for (Frame& frame : track) Scale(frame, gain);
}

}  // namespace mirelune::bake
