// A frame of the engine against the same picture drawn with plain SDL copy calls: two pictures of
// 1024 x 700 and 100 turning sprites, on the off-screen OpenGL screen. The figure that matters is
// the ratio printed at the end, measured in one run. Mesa's software rasteriser draws on the
// calling thread unless told otherwise, so that the figure is the whole cost of a frame and does
// not swing with the load of the machine.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "plain_sdl.h"

namespace mirelune {
namespace {

constexpr Vec2 ScreenPixels{1080, 1920};
constexpr float WindowScale = 0.5f;
constexpr int Sprites = 100;
constexpr int SpriteSide = 64;
constexpr Vec2 PictureSize{1024, 700};

Bitmap Picture(std::uint8_t shade) {
  Random random(shade);
  Bitmap bitmap = Bitmap::Blank(static_cast<int>(PictureSize.x), static_cast<int>(PictureSize.y));
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    bitmap.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(shade + random.Range(0, 64));
  }
  return bitmap;
}

// A soft round spot, transparent at its rim.
Bitmap Spot() {
  Bitmap bitmap = Bitmap::Blank(SpriteSide, SpriteSide);
  for (int y = 0; y < SpriteSide; ++y) {
    for (int x = 0; x < SpriteSide; ++x) {
      const float away =
          Distance(Vec2(x, y), Vec2(SpriteSide / 2.f, SpriteSide / 2.f)) / (SpriteSide / 2.f);
      std::uint8_t* p = bitmap.At(x, y);
      p[0] = 255, p[1] = 200, p[2] = 80;
      p[3] = static_cast<std::uint8_t>(std::clamp(1 - away, 0.f, 1.f) * 255);
    }
  }
  return bitmap;
}

// Where each sprite stands, in screen pixels from the lower left.
Vec2 SpritePlace(int i) { return {60 + (i % 10) * 100, 300 + (i / 10) * 130}; }

void EngineFrame(benchmark::State& state) {
  ManualClock clock(0);
  Random random(1);
  Screen screen = Screen::Offscreen(ScreenPixels, WindowScale);
  const std::string data = std::filesystem::temp_directory_path() / "mirelune-frame-benchmark";
  Engine engine(Platform{clock, random, screen, data, nullptr, true});

  Node& canvas = Stage::Current().SceneRoot().AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("upPicture")
      .Sized(PictureSize)
      .At({0, 400})
      .Add<RawImage>()
      .SetPixels(Picture(40));
  canvas.AddChild("downPicture")
      .Sized(PictureSize)
      .At({0, -400})
      .Add<RawImage>()
      .SetPixels(Picture(120));
  const Sprite spot(Spot());
  for (int i = 0; i < Sprites; ++i) {
    Node& sprite = canvas.AddChild("spot").Sized({SpriteSide, SpriteSide});
    sprite.SetLocalPosition(SpritePlace(i) - ScreenPixels / 2);
    sprite.Add<Image>(spot);
    DoTurnBy(sprite, 360, 2).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
  }
  // The first frame sends the pictures to the card, as the plain side does before it starts.
  engine.Frame(true);
  for ([[maybe_unused]] auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.Frame(true);
    FinishDrawing();
  }
}

void PlainFrame(benchmark::State& state) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartPlainVideo();
  const Vec2 window = ScreenPixels * WindowScale;
  SDL_Window* sdlWindow =
      SDL_CreateWindow("plain", 0, 0, static_cast<int>(window.x), static_cast<int>(window.y),
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* pictures[] = {Upload(renderer, Picture(40), SDL_BLENDMODE_NONE),
                             Upload(renderer, Picture(120), SDL_BLENDMODE_NONE)};
  SDL_Texture* spot = Upload(renderer, Spot(), SDL_BLENDMODE_BLEND);

  const auto onWindow = [&](Vec2 centre, Vec2 size) {
    const Vec2 c = centre * WindowScale;
    const Vec2 s = size * WindowScale;
    return SDL_FRect{c.x - s.x / 2, window.y - c.y - s.y / 2, s.x, s.y};
  };
  double angle = 0;
  for ([[maybe_unused]] auto _ : state) {
    angle += 360.0 / 120;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 2; ++i) {
      const SDL_FRect box = onWindow(ScreenPixels / 2 + Vec2(0, i == 0 ? 400 : -400), PictureSize);
      SDL_RenderCopyF(renderer, pictures[i], nullptr, &box);
    }
    for (int i = 0; i < Sprites; ++i) {
      const SDL_FRect box = onWindow(SpritePlace(i), {SpriteSide, SpriteSide});
      SDL_RenderCopyExF(renderer, spot, nullptr, &box, -angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    FinishDrawing();
  }
  for (SDL_Texture* texture : pictures) SDL_DestroyTexture(texture);
  SDL_DestroyTexture(spot);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(sdlWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(PlainFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Prints as ever, and then the engine's time as a multiple of the plain one.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!medians.contains("PlainFrame") || !medians.contains("EngineFrame")) return;
    const Run& plain = medians["PlainFrame"];
    const Run& engine = medians["EngineFrame"];
    std::cout << "Engine frame / plain SDL frame, medians: "
              << engine.GetAdjustedRealTime() / plain.GetAdjustedRealTime() << " in time, "
              << engine.GetAdjustedCPUTime() / plain.GetAdjustedCPUTime()
              << " in the main thread's processor time (at most 1.05 wanted)\n";
  }

 private:
  std::map<std::string, Run> medians;
};

}  // namespace
}  // namespace mirelune

// The two take turns, in many short runs, so that both meet the same moods of the machine.
int main(int argc, char** argv) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char repeat[] = "--benchmark_repetitions=20";
  args.insert(args.begin() + 1, {interleave, repeat});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  mirelune::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
