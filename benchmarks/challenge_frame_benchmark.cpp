// Measures a frame of the challenge's densest board, its items at their smallest, against the
// same quads copied straight with SDL: the board's backdrop and one quad for every cell. Both run
// in one process, on the same screen size, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-challenge && build/bin/benchmark-challenge
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "host/config/config_controller.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_timer.h"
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

// The backdrop and `cells` item quads of `cell` pixels a frame, copied with plain SDL calls.
double StraightToSdl(const Bitmap& backdrop, const Bitmap& item, int cells, Vec2 board,
                     float cell) {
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
  SDL_Texture* back = upload(backdrop, SDL_BLENDMODE_NONE);
  SDL_Texture* sprite = upload(item, SDL_BLENDMODE_BLEND);
  const int columns = std::max(1, static_cast<int>(board.x / (cell * 0.8f)) + 1);
  std::vector<double> spans;
  for (int frame = 0; frame < Frames; ++frame) {
    const double start = Now();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_FRect whole{10, ScreenSize.y - board.y - 30, board.x, board.y};
    SDL_RenderCopyF(renderer, back, nullptr, &whole);
    for (int i = 0; i < cells; ++i) {
      const int row = i / columns, column = i % columns;
      const SDL_FRect box{whole.x + cell * 0.8f * static_cast<float>(column),
                          whole.y + cell * 0.7f * static_cast<float>(row), cell, cell};
      SDL_RenderCopyF(renderer, sprite, nullptr, &box);
    }
    SDL_RenderPresent(renderer);
    Finish();
    spans.push_back(Now() - start);
  }
  SDL_DestroyTexture(back);
  SDL_DestroyTexture(sprite);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return Median(spans);
}

}  // namespace
}  // namespace mirelune

int main() {  // NOLINT(bugprone-exception-escape): terminate names the failure
  using namespace mirelune;
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string content = "build/content";
  const std::optional<Bitmap> backdrop = Load(content + "/Challenge/Sprites/bg.png");
  const std::optional<Bitmap> item = Load(content + "/Challenge/Sprites/Option_0/a_Bell.png");
  if (!backdrop || !item) {
    fmt::print(stderr, "Run this from the repository's root after a build.\n");
    return 1;
  }
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path(), .screen = ScreenSize}, .scale = 1});
  player.Wait(2);
  ChallengeController::challengeType() = static_cast<int>(ChallengeType::Diminishing);
  SceneNavigator::GotoChallenge();
  player.Wait(1);
  player.Settle();
  auto* controller = Stage::Current().SceneRoot().GetInChildren<ChallengeController>();
  if (!controller) {
    fmt::print(stderr, "The challenge did not open.\n");
    return 1;
  }
  // The densest board: the items at their smallest, the clock held.
  controller->difficultyScale = challenge::MinScale;
  controller->LoadLevel();
  controller->challengeTimer->Pause();
  const int made = ChallengeAssetManager::Instance().CreatedCount();
  controller->LoadLevel();
  const int madeAgain = ChallengeAssetManager::Instance().CreatedCount() - made;
  player.Draw(30);
  const ChallengeInitItems& board = *controller->challengeInitItems;
  const int cells = board.shape.Count();
  const float scale = ScreenSize.x / 1080;
  const Vec2 boardSize = board.content->Size() * scale;

  double plain = 1e9, frame = 1e9;
  for (int round = 0; round < 5; ++round) {
    plain =
        std::min(plain, StraightToSdl(*backdrop, *item, cells, boardSize, board.size.x * scale));
    frame = std::min(frame, player.Draw(Frames).medianMs);
  }
  fmt::print("the densest board: {} cells, {} made anew for a second board\n", cells, madeAgain);
  fmt::print("its backdrop and {} quads straight to SDL: {:.3f} ms\n", cells, plain);
  fmt::print("the challenge on it, updated and drawn: {:.3f} ms, {:.2f} times that (at most 1.5)\n",
             frame, frame / plain);
  return 0;
}
