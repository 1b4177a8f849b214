/*
 * Keeps one timer per key and compares its target time with the server clock on each update, so a
 * slow frame delays a report but does not stretch the countdown.
 */
#include "foundation/time/count_down_center.h"

#include <algorithm>
#include <vector>

#include "engine/core/services.h"
#include "foundation/time/time_util.h"

namespace mirelune {
namespace {

struct DefaultSlot {
  Ref<CountDownCenter> center;
};

}  // namespace

CountDownCenter* CountDownCenter::DefaultCenter() { return PerRun<DefaultSlot>().center.Get(); }

void CountDownCenter::OnCreate() {
  countdownDic.clear();
  PerRun<DefaultSlot>().center = *this;
}

// Starting a key again replaces its timer. The extra second lets the first update report the full
// count: for 10, calledSeconds is 11, and 10 left is below it.
void CountDownCenter::StartCountDown(int seconds, const std::string& key,
                                     std::function<void(int)> callback) {
  countdownDic[key] = {.TargetTimestamp = TimeUtil::GetCurrentServerUnixTimeStamp() + seconds,
                       .Callback = std::move(callback),
                       .calledSeconds = seconds + 1};
}

void CountDownCenter::StopCountDown(const std::string& key) { countdownDic.erase(key); }

void CountDownCenter::OnUpdate() {
  if (countdownDic.empty()) return;
  // Callbacks may add or erase timers, so the pass walks a copy of the keys.
  std::vector<std::string> keys;
  for (const auto& [key, timer] : countdownDic) keys.push_back(key);
  for (const std::string& key : keys) {
    // A callback earlier in this pass may have stopped this key.
    const auto found = countdownDic.find(key);
    if (found == countdownDic.end()) continue;
    CountDownTimer& timer = found->second;
    const int left = timer.TargetTimestamp - TimeUtil::GetCurrentServerUnixTimeStamp();
    // After a report of 10, a frame with 7 left reports 7 and skips 9 and 8.
    if (left >= timer.calledSeconds) continue;
    timer.calledSeconds = std::max(left, 0);
    const int reported = timer.calledSeconds;
    // The timer is copied from and erased before the call, so the callback can start the same key
    // anew.
    const std::function<void(int)> callback = timer.Callback;
    if (left <= 0) countdownDic.erase(found);
    Run(callback, reported);
  }
}

}  // namespace mirelune
