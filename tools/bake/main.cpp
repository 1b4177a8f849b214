/*
 * Turns the command line into an Order, runs the bake and reports the Outcome: problems go to
 * stderr, one to a line, then the counts and the time go to stdout. Exceptions that end the run
 * early reach main, which prints their message and fails as well.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "bake/bake.h"

namespace {

using namespace mirelune::bake;

int BakeAndReport(const Order& order) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = Bake(order);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  for (const Problem& problem : outcome.problems) fmt::print(stderr, "{}\n", problem.what());
  fmt::print("{} baked, {} unchanged, {} problems, {:.2f} s\n", outcome.baked, outcome.fresh,
             outcome.problems.size(), taken.count());
  // A run that neither baked nor found anything unchanged fails even without a problem: 0 baked
  // and 12 unchanged succeeds, 0 and 0 does not.
  const bool foundNothing = outcome.baked + outcome.fresh == 0;
  return outcome.problems.empty() && !foundNothing ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  // These values stand unless an option overwrites them. hardware_concurrency may return 0 when
  // the count is unknown, hence the floor of one thread.
  Order order{.content = "content",
              .props = "node_modules/@iconify-json/noto",
              .templates = "src/templates",
              .threads = std::max(1U, std::thread::hardware_concurrency())};

  CLI::App app("Bakes Mirelune's content sources into the files that the game loads.");
  // Options copy these defaults when they are added, so this must come before the first of them.
  app.option_defaults()->always_capture_default();
  app.add_option("sources", order.only, "Bake only these, with review pictures of levels")
      ->check(CLI::ExistingFile);
  app.add_option("-o,--output", order.output, "The folder to bake into")->required();
  app.add_option("--content", order.content, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--props", order.props, "The prop package");
  app.add_option("-j,--threads", order.threads, "Jobs at a time")->check(CLI::PositiveNumber);
  app.add_flag("--whole", order.whole, "Check that everything a document names exists");
  // On --help or a bad argument the macro returns from Run with CLI11's exit code, and nothing is
  // baked.
  CLI11_PARSE(app, argc, argv);
  return BakeAndReport(order);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
