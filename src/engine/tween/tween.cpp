/*
 * Drives tweens from elapsed time. Advance adds the frame's time to each unpaused top-level tween
 * and calls PlayTo, which finishes the passes gone by and shows the current one; nested tweens get
 * their time from their sequence. Kill marks a tween as ended but leaves it in the list until
 * Sweep, so indices hold while callbacks run.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mirelune {
namespace {

constexpr int MostPassesInOneStep = 64;

class ValueTween final : public Tween {
 public:
  ValueTween(const Object& owner, float seconds, std::function<Tweens::Applier()> begin)
      : Tween(owner, std::max(seconds, 0.f)), begin(std::move(begin)) {}

 private:
  void PlayPass(double time, int lap) override {
    // Later passes reuse the applier, so the start value is read only once.
    if (!apply) apply = begin();
    ScrubPass(time, lap);
  }
  void ScrubPass(double time, int lap) override {
    // At time 0 a zero duration already counts as the end, so 0 / 0 is never computed.
    const bool atEnd = time + Time::Tolerance >= duration;
    const float t = atEnd ? 1 : static_cast<float>(time / duration);
    // A negative time shows the start. On lap 2 a linear tween applies 2.5 halfway.
    if (apply) apply(Eased(ease, time < 0 ? 0 : t, overshoot) + static_cast<float>(lap));
  }

  std::function<Tweens::Applier()> begin;
  Tweens::Applier apply;
};

}  // namespace

Tween& Tween::SetEase(Ease curve, float backOvershoot) {
  ease = curve;
  overshoot = backOvershoot;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops = count < 0 ? Forever : std::max(count, 1);
  loopType = type;
  return *this;
}

Tween& Tween::SetRealtime() {
  timeKind = TimeKind::Real;
  return *this;
}

Tween& Tween::OnStart(Action action) {
  onStart = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete = std::move(action);
  return *this;
}

Tween& Tween::OnKill(Action action) {
  onKill = std::move(action);
  return *this;
}

void Tween::Complete() {
  // A callback of this very tween may ask again while it is being completed.
  if (std::exchange(completing, true)) return;
  if (std::isfinite(TotalDuration())) PlayTo(TotalDuration(), 0);
  Kill();
}

void Tween::Kill() {
  if (!IsAlive()) return;
  // Marked first, so that a Kill from within OnEnded or onKill returns at once.
  MarkDestroyed();
  OnEnded();
  Run(std::exchange(onKill, {}));
}

double Tween::TotalDuration() const {
  return loops == Forever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

int Tween::PassAt(double time) const {
  const int last = loops == Forever ? std::numeric_limits<int>::max() - 1 : loops - 1;
  // An endless loop that takes no time makes one pass a frame.
  if (duration <= 0) return loops == Forever ? pass + (begun ? 1 : 0) : last;
  // With duration 0.5, time 1.2 falls in pass 2. A time on a boundary opens the next pass, except
  // after the last.
  return static_cast<int>(std::min<double>(std::floor((time + Time::Tolerance) / duration), last));
}

void Tween::PlayTo(double time, int outerLap) {
  const bool reachesEnd = time + Time::Tolerance >= TotalDuration();
  time -= delay;
  if (!IsPlaying() || time + Time::Tolerance < 0) return;
  time = std::max(time, 0.0);

  // With duration 1, delay 0.5 and 3 loops, time 2.7 becomes 2.2: passes 0 and 1 are shown at
  // their ends, then pass 2 at 0.2.
  const int target = PassAt(time);
  if (!std::exchange(begun, true)) Run(onStart);
  for (int made = 0; pass < target && IsPlaying(); ++made) {
    ShowPass(duration, outerLap);
    // Past the limit the remaining passes are skipped, so a tiny duration cannot hold up the
    // frame.
    pass = made < MostPassesInOneStep ? pass + 1 : target;
    if (!IsPlaying() || RunsBackwards(pass)) continue;
    // Scrub before rewinding: a rewound step counts as not begun, and ScrubTo would ignore it. A
    // backwards pass needs neither, as it starts where the last one ended.
    ScrubPass(-1, outerLap + LapOf(pass));
    RewindPass();
  }
  if (IsPlaying())
    ShowPass(reachesEnd ? duration : std::max(time - PassStart(pass), 0.0), outerLap);
  if (IsPlaying()) Run(onUpdate);
  if (!reachesEnd || !IsPlaying()) return;

  // Set before onComplete, so that a call back into PlayTo does nothing. A nested tween stays
  // alive for its sequence to rewind.
  finished = true;
  Run(onComplete);
  if (!nested) Kill();
}

void Tween::ShowPass(double time, int outerLap) {
  // Backwards passes only scrub, so a sequence's callbacks stay silent on the way back.
  if (RunsBackwards(pass)) {
    ScrubPass(duration - time, outerLap);
  } else {
    PlayPass(time, outerLap + LapOf(pass));
  }
}

void Tween::ScrubTo(double time, int outerLap) {
  if (!begun || !owner) return;
  time = std::min(time, TotalDuration()) - delay;
  if (time < 0) return ScrubPass(-1, outerLap);

  const int at = PassAt(time);
  const double within = time - PassStart(at);
  ScrubPass(RunsBackwards(at) ? duration - within : within, outerLap + LapOf(at));
}

void Tween::Rewind() {
  pass = 0;
  begun = finished = false;
  RewindPass();
}

Tween& Tweens::Custom(const Object& owner, float duration, std::function<Applier()> begin) {
  return *Current().all.emplace_back(
      std::make_unique<ValueTween>(owner, duration, std::move(begin)));
}

Sequence& Tweens::NewSequence(const Object& owner) {
  return static_cast<Sequence&>(*Current().all.emplace_back(std::make_unique<Sequence>(owner)));
}

// The loops below go by index, since any callback may start more tweens.

void Tweens::KillAll(const Object& owner, bool complete) {
  const auto& all = Current().all;
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    Tween& tween = *all[i];
    if (!tween.nested && tween.owner == &owner) complete ? tween.Complete() : tween.Kill();
  }
}

void Tweens::Advance() {
  // The count is fixed up front, so tweens started by callbacks wait for the next call.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    Tween& tween = *all[i];
    if (tween.nested || tween.paused) continue;
    tween.elapsed += Time::Delta(tween.timeKind);
    tween.PlayTo(tween.elapsed, 0);
  }
}

void Tweens::Sweep() {
  // Killing a sequence leaves its callback steps without an owner, and onKill may destroy other
  // owners, so the scan repeats until it finds none.
  for (bool again = true; std::exchange(again, false);) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!all[i]->IsAlive() || all[i]->owner) continue;
      all[i]->Kill();
      again = true;
    }
  }
  std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
}

void Tweens::KillEverything() {
  // The size is read anew each time, so tweens that an onKill starts are ended too.
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->Kill();
  all.clear();
}

}  // namespace mirelune
