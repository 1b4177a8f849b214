// Measures a frame of a running level against the plainest drawing of the same load: two level
// pictures and a hundred sprites copied straight with SDL. Both run in one process, on
// the same screen size, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-level && build/bin/benchmark-level
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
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

std::optional<Bitmap> Load(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? DecodePicture(*bytes) : std::nullopt;
}

void Finish() {
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (finish) finish();
}

// Two level pictures and a hundred sprites a frame, copied with plain SDL calls.
double StraightToSdl(const Bitmap& level, const Bitmap& star) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window =
      SDL_CreateWindow("plain", 0, 0, static_cast<int>(ScreenSize.x),
                       static_cast<int>(ScreenSize.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  const auto upload = [&](const Bitmap& bitmap, SDL_BlendMode blend) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
  };
  SDL_Texture* picture = upload(level, SDL_BLENDMODE_NONE);
  SDL_Texture* sprite = upload(star, SDL_BLENDMODE_BLEND);
  std::vector<double> spans;
  for (int frame = 0; frame < Frames; ++frame) {
    const double start = Now();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (float top : {100.f, 465.f}) {
      const SDL_FRect box{10, top, 520, 355};
      SDL_RenderCopyF(renderer, picture, nullptr, &box);
    }
    for (int i = 0; i < 100; ++i) {
      const SDL_FRect box{5.f + 53 * (i % 10), 100.f + 85 * (i / 10), 48, 48};
      SDL_RenderCopyF(renderer, sprite, nullptr, &box);
    }
    SDL_RenderPresent(renderer);
    Finish();
    spans.push_back(Now() - start);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyTexture(sprite);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return Median(spans);
}

}  // namespace
}  // namespace mirelune

int main() {
  using namespace mirelune;
  // Mesa's software rasteriser then draws on the calling thread, so that a figure is the whole
  // cost of a frame and does not swing with the machine's load.
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string content = "build/content";
  const std::optional<Bitmap> picture = Load(content + "/Pictures/Pic_101.jpg");
  const std::optional<Bitmap> star = Load(content + "/Play/star.png");
  if (!picture || !star) {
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
    plain = std::min(plain, StraightToSdl(*picture, *star));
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
