// Measures a frame of a running level against the plainest drawing of the same load: two level
// pictures and a hundred sprites handed straight to the renderer. Both run in one process, on
// the same screen size, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-level && SDL_VIDEODRIVER=offscreen build/bin/benchmark-level
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/platform/screen.h"
#include "foundation/scenes/scene_navigator.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr Vec2 ScreenSize{540, 960};
constexpr int Frames = 120;

double Now() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Median(std::vector<double> spans) {
  std::ranges::sort(spans);
  return spans[spans.size() / 2];
}

Texture Load(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  std::optional<Bitmap> bitmap = bytes ? DecodePicture(*bytes) : std::nullopt;
  if (!bitmap) throw std::runtime_error("Cannot read " + path);
  return Texture(std::move(*bitmap));
}

void Quad(Renderer& renderer, Texture& texture, Rect at) {
  const Vec2 size = texture.Size();
  const Vertex fan[] = {{at.min, {0, 0}},
                        {{at.max.x, at.min.y}, {size.x, 0}},
                        {at.max, size},
                        {{at.min.x, at.max.y}, {0, size.y}}};
  renderer.DrawFan(&texture, fan, Color::White(), false);
}

// Two pictures and a hundred sprites a frame, with no scene behind them.
double StraightToTheRenderer(const std::string& content) {
  Screen screen = Screen::Offscreen(ScreenSize, 1);
  Renderer& renderer = screen.Open();
  Texture picture = Load(content + "/Pictures/Pic_101.jpg");
  Texture sprite = Load(content + "/Play/star.png");
  std::vector<double> spans;
  for (int frame = 0; frame < Frames; ++frame) {
    const double start = Now();
    renderer.BeginFrame();
    Quad(renderer, picture, Rect::At({10, 500}, {520, 355}));
    Quad(renderer, picture, Rect::At({10, 135}, {520, 355}));
    for (int i = 0; i < 100; ++i) {
      Quad(renderer, sprite, Rect::At({5.f + 53 * (i % 10), 100.f + 85 * (i / 10)}, {48, 48}));
    }
    renderer.Present();
    screen.WaitForDrawing();
    spans.push_back(Now() - start);
  }
  return Median(spans);
}

}  // namespace
}  // namespace mirelune

int main() {
  using namespace mirelune;
  const std::string content = "build/content";
  if (!std::filesystem::exists(content + "/Pictures/Pic_101.jpg")) {
    fmt::print(stderr, "Run this from the repository's root after a build.\n");
    return 1;
  }
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path(), .screen = ScreenSize}, .scale = 1});
  player.Wait(2);
  player.Draw(30);

  // Entering a level: every frame from the route to the first second of play.
  SceneNavigator::GotoLevel(1, 2);
  std::vector<double> entering;
  for (int frame = 0; frame < 150; ++frame) entering.push_back(player.Draw(1).worstMs);
  player.Wait(2);

  // The machine may be busy with other work, so each side takes its best of several rounds.
  double plain = 1e9, level = 1e9;
  for (int round = 0; round < 5; ++round) {
    plain = std::min(plain, StraightToTheRenderer(content));
    level = std::min(level, player.Draw(Frames).medianMs);
  }
  if (std::getenv("LEVEL_SHOT")) player.Shot(std::getenv("LEVEL_SHOT"));

  const double worst = *std::ranges::max_element(entering);
  if (std::getenv("LEVEL_FRAMES")) {
    for (double span : entering) fmt::print("{:.1f} ", span);
    fmt::print("\n");
  }
  fmt::print("two pictures and 100 sprites straight to the renderer: {:.3f} ms\n", plain);
  fmt::print("a running level, updated and drawn: {:.3f} ms, {:.2f} times that (at most 1.5)\n",
             level, level / plain);
  fmt::print(
      "the worst frame of entering the level: {:.3f} ms, {:.1f} running frames (at most 10)\n",
      worst, worst / level);
  return 0;
}
