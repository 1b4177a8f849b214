/*
 * Runs a whole bake: plans the jobs of each content folder, bakes those that the ledger does not
 * hold as fresh, and gathers what went wrong. Planning is done on the calling thread; the due jobs
 * then run on several workers, which share only the ledger and the list of problems, both behind
 * one mutex. An order that names sources is a review, which bakes all that it plans and leaves the
 * saved ledger alone. The story check reads the output folder, so it comes after the workers have
 * finished.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "bake/art_recipe.h"
#include "bake/documents/document_recipe.h"
#include "bake/documents/story_check.h"
#include "bake/ledger.h"
#include "bake/levels/level_recipe.h"
#include "bake/levels/sample_recipe.h"
#include "bake/sound/sound_recipe.h"

namespace mirelune::bake {
namespace {

struct Recipe {
  const char* folder;
  const char* extension;
  Jobs (*plan)(const Path& source, const Pantry& pantry);
};

// Slowest first, so that no long job is left to run alone at the end.
constexpr Recipe Recipes[] = {
    {"sound", ".abc", PlanSound},          // a synthesiser run each
    {"levels", ".svg", PlanLevel},         // a drawing for each difference
    {"samples", ".json", PlanSample},      // a level's drawings again
    {"art", ".svg", PlanArt},              // one drawing each
    {"documents", ".json", PlanDocument},  // read and checked
};

bool IsOrdered(const Path& source, const Order& order) {
  // An empty list orders everything. equivalent() asks the file system, so a relative and an
  // absolute path to one file match.
  return order.only.empty() || std::ranges::any_of(order.only, [&](const Path& wanted) {
           return equivalent(source, wanted);
         });
}

Jobs Plan(const Order& order, const Pantry& pantry, Problems& problems) {
  Jobs jobs;
  std::map<std::string, std::string> fingerprints;
  for (const Recipe& recipe : Recipes) {
    for (const Path& source : FilesUnder(order.content / recipe.folder, recipe.extension)) {
      if (!IsOrdered(source, order)) continue;
      try {
        for (Job& job : recipe.plan(source, pantry)) {
          // emplace keeps the first entry. A second job with the same name and fingerprint would
          // make the same files and is dropped quietly; one with another fingerprint would
          // overwrite them, and is a problem.
          const auto [known, isNew] = fingerprints.emplace(job.name, job.fingerprint);
          if (isNew) {
            jobs.push_back(std::move(job));
          } else if (known->second != job.fingerprint) {
            problems.emplace_back(source, "'" + job.name + "' is made twice");
          }
        }
      } catch (const Problem& problem) {
        problems.push_back(problem);
      }
    }
  }
  return jobs;
}

Batch Run(const Job& job, const Path& output) {
  try {
    Batch batch = job.run();
    for (const auto& [path, bytes] : batch.files) WriteFile(output / path, bytes);
    return batch;
  } catch (const Problem& problem) {
    // A failure becomes a batch without files, because an exception that left a worker's function
    // would end the program.
    return {.problems = {problem}};
  } catch (const std::exception& error) {
    return {.problems = {Problem(job.name, error.what())}};
  }
}

void ForEachInParallel(const Jobs& jobs, unsigned threads,
                       const std::function<void(const Job&)>& work) {
  std::atomic<size_t> next = 0;
  // Declared after `next`, so it is destroyed first: the jthreads join at the end of this
  // function, while the counter and `work` that they refer to still exist.
  std::vector<std::jthread> workers;
  while (workers.size() < std::min<size_t>(threads, jobs.size())) {
    workers.emplace_back([&] {
      // The atomic increment hands out each index once and in order, which keeps the slowest
      // recipes at the front.
      for (size_t index = next++; index < jobs.size(); index = next++) work(jobs[index]);
    });
  }
}

// Jobs finish in any order, and a broken definition is met by everything that uses it.
void SortAndDropRepeats(Problems& problems) {
  const auto text = [](const Problem& problem) { return std::string_view(problem.what()); };
  // unique() drops only neighbours, so equal texts must be brought together first.
  std::sort(problems.begin(), problems.end(),
            [&](const Problem& a, const Problem& b) { return text(a) < text(b); });
  problems.erase(
      std::unique(problems.begin(), problems.end(),
                  [&](const Problem& a, const Problem& b) { return text(a) == text(b); }),
      problems.end());
}

}  // namespace

Outcome Bake(const Order& order) {
  Outcome outcome;
  const bool review = !order.only.empty();
  // Jobs keep references into the pantry, so it has to live until the last of them has run.
  const Pantry pantry{order.content, SharedDefinitions(order.content / "shared", outcome.problems),
                      PropSet(order.props), NightLevels(order.content), review};
  const Jobs jobs = Plan(order, pantry, outcome.problems);

  Ledger ledger(order.output);
  Jobs due;
  std::ranges::copy_if(jobs, std::back_inserter(due),
                       [&](const Job& job) { return review || !ledger.IsFresh(job); });
  outcome.baked = std::ssize(due);
  outcome.fresh = std::ssize(jobs) - outcome.baked;

  std::mutex recording;
  ForEachInParallel(due, order.threads, [&](const Job& job) {
    // Baking and writing happen outside the lock; only the bookkeeping waits its turn.
    const Batch batch = Run(job, order.output);
    const std::scoped_lock lock(recording);
    ledger.Record(job, batch);
    std::ranges::copy(batch.problems, std::back_inserter(outcome.problems));
  });
  // In a review `jobs` covers just the named sources, and keeping only those would forget the
  // rest.
  if (!review) {
    ledger.KeepOnly(jobs);
    ledger.Save();
  }
  if (order.whole) {
    std::ranges::copy(
        CheckStory(order.content / "documents", Inventory(order.output, order.templates)),
        std::back_inserter(outcome.problems));
  }
  SortAndDropRepeats(outcome.problems);
  return outcome;
}

}  // namespace mirelune::bake
