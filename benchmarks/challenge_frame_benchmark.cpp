// Measures a frame of the challenge's densest board, its items at their smallest, against the
// same quads copied straight with SDL: the board's backdrop and one quad for every cell. Both run
// in one process, on the same screen size, so that the ratio holds from machine to machine.
//
//   ninja -C build benchmark-challenge && build/bin/benchmark-challenge
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "drive/player.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "frames.h"
#include "host/config/config_controller.h"
#include "plain_sdl.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_timer.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr Vec2 ScreenSize{540, 960};
constexpr int Frames = 120;

// The backdrop and `cells` item quads of `cell` pixels a frame, copied with plain SDL calls.
double StraightToSdl(const Bitmap& backdrop, const Bitmap& item, int cells, Vec2 board,
                     float cell) {
  StartPlainVideo();
  SDL_Window* window =
      SDL_CreateWindow("plain", 0, 0, static_cast<int>(ScreenSize.x),
                       static_cast<int>(ScreenSize.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* back = Upload(renderer, backdrop, SDL_BLENDMODE_NONE);
  SDL_Texture* sprite = Upload(renderer, item, SDL_BLENDMODE_BLEND);
  const int columns = std::max(1, static_cast<int>(board.x / (cell * 0.8f)) + 1);
  const std::vector<double> spans = FrameSpans(Frames, [&] {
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
    FinishDrawing();
  });
  SDL_DestroyTexture(back);
  SDL_DestroyTexture(sprite);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return MiddleSpan(spans);
}

}  // namespace
}  // namespace mirelune

int main() {  // NOLINT(bugprone-exception-escape): terminate names the failure
  using namespace mirelune;
  DrawOffScreen();
  const std::string content = "build/content";
  const std::optional<Bitmap> backdrop = LoadPicture(content + "/Challenge/Sprites/bg.png");
  const std::optional<Bitmap> item =
      LoadPicture(content + "/Challenge/Sprites/Option_0/a_Bell.png");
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
