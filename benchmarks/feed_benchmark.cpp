// The first feed page of 100,000 levels should cost at most twice that of 100.
#include <benchmark/benchmark.h>

#include "server/api.h"

namespace mirelune::server {
namespace {

void FirstFeedPage(benchmark::State& state) {
  LevelStore store(":memory:");
  store.Add(std::vector<NewLevel>(state.range(0), {LevelStore::Guest, {"upper", "lower"}, "[]"}));
  const Call call{.method = "GET",
                  .path = "/level/lists",
                  .parameters = {{"userId", "0"}, {"type", "1"}, {"page", "1"}}};
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Answer(store, call));
}
BENCHMARK(FirstFeedPage)->Arg(100)->Arg(100'000)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelune::server
