// A change over time that plays by itself and ends with its owner. Keep one in a Ref<Tween>,
// which reads as empty once it has ended. tweens.h has the ready-made ones.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace mirelune {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public Object {
 public:
  static constexpr int Forever = -1;

  Tween& SetEase(Ease curve, float backOvershoot = DefaultOvershoot);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Plays on while the game's time stands still.
  Tween& SetRealtime();
  Tween& OnStart(Action action);
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);
  // Runs exactly once, however the tween ends: completed, killed, with its owner or with the app.
  Tween& OnKill(Action action);

  void Pause() { paused = true; }
  void Play() { paused = false; }
  // Jumps to the end, callbacks included. An endless tween is only stopped.
  void Complete();
  void Kill();

  // Delay and all loops; infinite for an endless tween.
  double TotalDuration() const;

 protected:
  Tween(const Object& owner, double duration) : duration(duration), owner(owner) {}

  // Moves on to `time` within one pass; `lap` counts the passes that incremental loops add on.
  virtual void PlayPass(double time, int lap) = 0;
  // Shows `time` again without any callback, going backwards.
  virtual void ScrubPass(double time, int lap) = 0;
  // Readies the next pass.
  virtual void RewindPass() {}
  virtual void OnEnded() {}

  double duration;
  Ease ease = Ease::OutQuad;
  float overshoot = DefaultOvershoot;

 private:
  friend class Sequence;
  friend class Tweens;

  void PlayTo(double time, int outerLap);
  void ScrubTo(double time, int outerLap);
  void Rewind();
  void ShowPass(double time, int outerLap);
  int PassAt(double time) const;
  // Where a pass begins. The first begins at 0 also when one pass lasts for ever.
  double PassStart(int passIndex) const { return passIndex == 0 ? 0 : passIndex * duration; }
  int LapOf(int passIndex) const { return loopType == LoopType::Incremental ? passIndex : 0; }
  bool RunsBackwards(int passIndex) const { return loopType == LoopType::Yoyo && passIndex % 2; }
  bool IsPlaying() const { return IsAlive() && owner && !finished; }

  Ref<const Object> owner;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TimeKind timeKind = TimeKind::Game;
  Action onStart, onUpdate, onComplete, onKill;

  double elapsed = 0;
  int pass = 0;
  bool begun = false;
  bool finished = false;
  bool paused = false;
  bool nested = false;
  bool completing = false;
};

// Tweens, waits and calls on one timeline. A tween put into a sequence is played by it alone.
class Sequence final : public Tween {
 public:
  explicit Sequence(const Object& owner) : Tween(owner, 0) {}

  Sequence& Append(Tween& tween) { return Insert(duration, tween, true); }
  // Starts together with what was appended last.
  Sequence& Join(Tween& tween) { return Insert(lastAppendedAt, tween, false); }
  Sequence& Insert(float time, Tween& tween) { return Insert(time, tween, false); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
  Sequence& InsertCallback(float time, Action action);

 private:
  struct Step {
    double start = 0;
    Ref<Tween> tween;
  };

  Sequence& Insert(double time, Tween& tween, bool appended);
  void PlayPass(double time, int lap) override;
  void ScrubPass(double time, int lap) override;
  void RewindPass() override;
  void OnEnded() override;

  std::vector<Step> steps;  // By start, then in the order added.
  double lastAppendedAt = 0;
};

// All the tweens of the run.
class Tweens {
 public:
  // Sets a value for a progress, where 0 is the start and 1 the end.
  using Applier = std::function<void(float progress)>;

  static Tweens& Current();

  // `begin` runs when the tween first begins: it reads the start value and gives the applier.
  static Tween& Custom(const Object& owner, float duration, std::function<Applier()> begin);
  static Sequence& NewSequence(const Object& owner);
  // Ends the tweens that `owner` owns, with `complete` at their end values.
  static void KillAll(const Object& owner, bool complete = false);

  void Advance();
  // Ends the tweens whose owner is gone, and frees all that have ended.
  void Sweep();
  void KillEverything();

 private:
  std::vector<std::unique_ptr<Tween>> all;
};

}  // namespace mirelune
