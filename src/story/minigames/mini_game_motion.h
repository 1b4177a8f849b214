// How the clue games move: every tween a game starts for its own pieces plays on real time, like
// the dialog around it, so a game opened over a dialog that stops the game still moves and ends.
#pragma once

#include "engine/tween/tweens.h"

namespace mirelune {

struct MiniGameMotion {
  // A sequence of a game's own motion.
  static Sequence& NewSequence(const Object& owner) {
    Sequence& sequence = Tweens::NewSequence(owner);
    sequence.SetRealtime();
    return sequence;
  }
  // One tween of a game's own motion, started elsewhere (a shake, a blink, a turn).
  static Tween& Play(Tween& tween) { return tween.SetRealtime(); }
  static Sequence& Play(Sequence& sequence) {
    sequence.SetRealtime();
    return sequence;
  }
};

}  // namespace mirelune
