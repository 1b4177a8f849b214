// Measures a scrolling frame of the community hub's public feed with 10,000 entries loaded
// against one with 20, and counts the cells that exist: only the rows in view have them. Both
// scroll the same way in one process, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-feed-scroll && build/bin/benchmark-feed-scroll
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "community/hub/base_photo_list.h"
#include "community/hub/photo_feed_cell.h"
#include "community/levels/online_game_manager.h"
#include "drive/player.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "frames.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr Vec2 ScreenSize{540, 960};
constexpr int Frames = 240;
constexpr float StepPerFrame = 40;  // Canvas units: a brisk scroll through a few dozen rows.

struct Measured {
  double medianMs = 0;
  std::size_t cells = 0;
  std::size_t mostCells = 0;
};

Measured ScrollThrough(int entries) {
  ScratchFolder folder;
  // No server: the list comes back from its saved state, as after a play, with every page in.
  Player player(
      {.options = {.data = folder.Path(), .screen = ScreenSize, .server = "http://127.0.0.1:9"},
       .scale = 1});
  player.Wait(2);
  auto models = std::make_shared<std::vector<PhotoFeedModel>>();
  for (int i = 0; i < entries; ++i) {
    models->push_back({.LevelID = std::to_string(i + 1),
                       .AuthorName = fmt::format("Player {}", i),
                       .LikeCount = i % 97,
                       .PlayCount = i % 251});
  }
  OnlineGameManager::Instance().SetListData(ListType::Photo, {models, 0, 1, 1});
  SceneNavigator::GotoBattleMain();
  player.Wait(2);
  player.Settle();
  auto* feed = Stage::Current().SceneRoot().GetInChildren<PhotoLevelList>();
  if (!feed || feed->feedModels->size() != static_cast<std::size_t>(entries)) {
    fmt::print(stderr, "The hub did not open with {} entries.\n", entries);
    std::exit(1);
  }
  player.Draw(30);
  Measured measured;
  std::vector<double> spans;
  for (int round = 0; round < 3; ++round) {
    feed->scrollContent->anchoredPosition.y = 0;
    player.Draw(5);
    for (int frame = 0; frame < Frames; ++frame) {
      feed->scrollContent->anchoredPosition.y += StepPerFrame;
      spans.push_back(player.Draw(1).medianMs);
      measured.mostCells =
          std::max(measured.mostCells,
                   Stage::Current().SceneRoot().GetAllInChildren<PhotoFeedCell>().size());
    }
  }
  measured.medianMs = MiddleSpan(spans);
  measured.cells = Stage::Current().SceneRoot().GetAllInChildren<PhotoFeedCell>().size();
  return measured;
}

}  // namespace
}  // namespace mirelune

int main() {  // NOLINT(bugprone-exception-escape): terminate names the failure
  using namespace mirelune;
  DrawOffScreen();
  const Measured few = ScrollThrough(20);
  const Measured many = ScrollThrough(10'000);
  fmt::print("20 entries: {:.3f} ms a scrolling frame, at most {} cells\n", few.medianMs,
             few.mostCells);
  fmt::print("10,000 entries: {:.3f} ms a scrolling frame, at most {} cells\n", many.medianMs,
             many.mostCells);
  fmt::print("10,000 against 20: {:.2f} times (at most 1.2)\n", many.medianMs / few.medianMs);
  return 0;
}
