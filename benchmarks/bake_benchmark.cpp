// How long baking takes. Run from the repository's root.
#include <benchmark/benchmark.h>

#include <thread>

#include "bake/bake.h"
#include "bake/levels/level_recipe.h"
#include "bake/levels/marked_picture.h"
#include "bake/scratch_folder.h"

namespace mirelune::bake {
namespace {

constexpr const char* Props = "node_modules/@iconify-json/noto";

// The output goes under the caller's folder, so two calls with the same folder bake to the same
// place and two folders share nothing.
Order Everything(const ScratchFolder& folder) {
  return {.content = "content",
          .props = Props,
          .output = folder / "baked",
          .threads = std::thread::hardware_concurrency()};
}

// std::clock counts processor time of the whole process, so work spread over threads adds up and
// time spent waiting is left out.
double SecondsFor(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void ColdBake(benchmark::State& state) {
  // Each pass makes a new folder. The temporary lives to the end of the full expression, so it
  // outlasts the bake that writes into it.
  for ([[maybe_unused]] auto _ : state) Bake(Everything(ScratchFolder()));
}

void BakeWithNothingChanged(benchmark::State& state) {
  const ScratchFolder folder;
  // This bake is outside the timed loop and fills the folder that every timed pass then finds.
  Bake(Everything(folder));
  for ([[maybe_unused]] auto _ : state) Bake(Everything(folder));
}

// Counts what a level with differences costs, in plain renders of its source.
void LevelAgainstPlainRender(benchmark::State& state) {
  Problems problems;
  const Pantry pantry{"content", SharedDefinitions("content/shared", problems), PropSet(Props)};
  pantry.props.Symbol("cat");  // reading the props is no part of either side
  double baking = 0;
  double rendering = 0;
  double worst = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const Path& source : FilesUnder("content/levels", ".svg")) {
      // Only names ending in a digit count: 12.svg is measured, 12b.svg is skipped.
      if (!std::isdigit(source.stem().string().back())) continue;
      const MarkedPicture picture(source, MarkedPicture::Kind::Differences, pantry.shared);
      const double render = SecondsFor([&] { picture.Applying({}).Render(pantry.props); });
      // Planning is timed along with the run of the first planned step.
      const double bake = SecondsFor([&] { PlanLevel(source, pantry).front().run(); });
      rendering += render;
      baking += bake;
      worst = std::max(worst, bake / render);
    }
  }
  // A ratio of sums, so slow levels weigh more. Renders of 1 s and 3 s with bakes of 2 s and 3 s
  // give 5 / 4 = 1.25 overall, while worst is 2.
  state.counters["overall"] = baking / rendering;
  state.counters["worst"] = worst;
}

// Real time is reported because the benchmark's default processor time covers the main thread
// alone and would miss the baking threads.
BENCHMARK(ColdBake)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BakeWithNothingChanged)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelAgainstPlainRender)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mirelune::bake

BENCHMARK_MAIN();
