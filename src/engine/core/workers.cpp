/*
 * Runs jobs on a few threads and calls their `done` on the thread that calls Deliver, in the order
 * they were queued. `jobs` owns a job until it is delivered, while `waiting` holds plain pointers
 * for the threads to pick up. The mutex guards `waiting` and the `finished` flags.
 */
#include "engine/core/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace mirelune {

struct Workers::Pool {
  static constexpr std::size_t MostThreads = 3;

  struct Job {
    Action work;
    Action done;
    bool finished = false;
  };

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while jobs are waiting; the second check
    // leaves those unstarted.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) &&
           !stop.stop_requested()) {
      Job* job = waiting.front();
      waiting.pop_front();
      // The work runs unlocked so that other threads can go on. The job stays in place meanwhile,
      // since Deliver removes none that is unfinished.
      lock.unlock();
      job->work();
      lock.lock();
      job->finished = true;
      changed.notify_all();
    }
  }

  std::deque<std::unique_ptr<Job>> jobs;  // Touched by the main thread only.
  std::deque<Job*> waiting;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::vector<std::jthread> threads;  // Last, so that they are joined first.
};

Workers::Workers(bool lockstep) : lockstep(lockstep), pool(std::make_unique<Pool>()) {}
Workers::~Workers() = default;

bool Workers::Busy() const { return !pool->jobs.empty(); }

void Workers::Enqueue(Action work, Action done) {
  pool->jobs.push_back(std::make_unique<Pool::Job>(Pool::Job{std::move(work), std::move(done)}));
  // A thread is added while there are fewer threads than undelivered jobs, up to the limit. It
  // finds nothing until the job is pushed below.
  if (pool->threads.size() < std::min(pool->jobs.size(), Pool::MostThreads)) {
    pool->threads.emplace_back([this](const std::stop_token& stop) { pool->Serve(stop); });
  }
  const std::lock_guard lock(pool->mutex);
  pool->waiting.push_back(pool->jobs.back().get());
  pool->changed.notify_all();
}

void Workers::Deliver() {
  // The count is taken first, so jobs started by a `done` wait for the next call.
  for (std::size_t left = pool->jobs.size(); left > 0; --left) {
    {
      // The lock must end before `done` runs, since that may start a job and Enqueue takes the
      // same mutex.
      std::unique_lock lock(pool->mutex);
      const auto finished = [this] { return pool->jobs.front()->finished; };
      if (lockstep) pool->changed.wait(lock, finished);
      // An unfinished job at the front holds back finished ones behind it, which keeps the order.
      if (!finished()) return;
    }
    const auto job = std::move(pool->jobs.front());
    pool->jobs.pop_front();
    job->done();
  }
}

}  // namespace mirelune
