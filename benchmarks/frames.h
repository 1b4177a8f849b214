// What the frame benchmarks share: the off-screen drivers, and frames timed on a steady clock.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace mirelune {

// The game, and any plain side, on the off-screen driver, without sound. Mesa's software
// rasteriser then draws on the calling thread, so that a figure is the whole cost of a frame and
// does not swing with the machine's load. What the caller's environment says already stands.
inline void DrawOffScreen() {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Milliseconds on a steady clock.
inline double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The milliseconds that each of `frames` calls of `draw` took.
template <class Draw>
std::vector<double> FrameSpans(int frames, Draw draw) {
  std::vector<double> spans;
  for (int frame = 0; frame < frames; ++frame) {
    const double start = NowMs();
    draw();
    spans.push_back(NowMs() - start);
  }
  return spans;
}

// The span in the middle once they are sorted; of an even number, the later of the two middle
// ones.
inline double MiddleSpan(std::vector<double> spans) {
  std::ranges::sort(spans);
  return spans[spans.size() / 2];
}

}  // namespace mirelune
