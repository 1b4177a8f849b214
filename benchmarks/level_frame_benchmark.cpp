// Measures a frame of a running level against the plainest drawing of the same load: two level
// pictures and a hundred sprites copied straight with SDL. Both run in one process, on
// the same screen size, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-level && build/bin/benchmark-level
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "drive/player.h"
#include "floor.h"
#include "foundation/scenes/scene_navigator.h"
#include "frames.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr Vec2 ScreenSize{540, 960};
constexpr int Frames = 120;

// The floor: two level pictures and a hundred sprites a frame, copied with plain SDL calls.
double StraightToSdl(const Floor::Pictures& pictures) {
  Floor floor(ScreenSize, false, pictures);
  floor.Draw();  // The first frame sends the pictures to the card, as the level has done.
  return MiddleSpan(FrameSpans(Frames, [&floor] { floor.Draw(); }));
}

}  // namespace
}  // namespace mirelune

int main() {  // NOLINT(bugprone-exception-escape): terminate names the failure
  using namespace mirelune;
  DrawOffScreen();
  const std::optional<Floor::Pictures> pictures = Floor::Load("build/content");
  if (!pictures) {
    fmt::print(stderr, "Run this from the repository's root after a build.\n");
    return 1;
  }
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path(), .screen = ScreenSize}, .scale = 1});
  player.Wait(2);
  player.Draw(30);

  // Entering a level: every frame from the route to the first second of play.
  SceneNavigator::GotoLevel(1, 2);
  constexpr int EnteringFrames = 150;
  std::vector<double> entering;
  entering.reserve(EnteringFrames);
  for (int frame = 0; frame < EnteringFrames; ++frame) entering.push_back(player.Draw(1).worstMs);
  player.Wait(2);

  // The machine may be busy with other work, so each side takes its best of several rounds.
  double plain = 1e9, level = 1e9;
  for (int round = 0; round < 5; ++round) {
    plain = std::min(plain, StraightToSdl(*pictures));
    level = std::min(level, player.Draw(Frames).medianMs);
  }
  if (std::getenv("LEVEL_SHOT")) player.Shot(std::getenv("LEVEL_SHOT"));

  const double worst = *std::ranges::max_element(entering);
  if (std::getenv("LEVEL_FRAMES")) {
    for (double span : entering) fmt::print("{:.1f} ", span);
    fmt::print("\n");
  }
  fmt::print("two pictures and 100 sprites straight to SDL: {:.3f} ms\n", plain);
  fmt::print("a running level, updated and drawn: {:.3f} ms, {:.2f} times that (at most 1.5)\n",
             level, level / plain);
  fmt::print(
      "the worst frame of entering the level: {:.3f} ms, {:.1f} running frames (at most 10)\n",
      worst, worst / level);
  return 0;
}
