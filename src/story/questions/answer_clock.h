// The clock of a story question's answer count: it swings in from the screen's edge, rings once,
// settles beside the seconds and then bobs for as long as the count runs. The memory and the find
// sub-modes both bring theirs in with this.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"

namespace mirelune {

class AnswerClock {
 public:
  static constexpr float EnterX = 380;
  static constexpr float EnterSeconds = 0.6f;
  static constexpr float RingAt = 0.8f;
  static constexpr float RingSeconds = 0.1f;
  static constexpr float SettleAt = 0.92f;
  static constexpr float RestX = 500;
  static constexpr float SettleSeconds = 0.3f;
  static constexpr float BobAt = 1.12f;
  static constexpr float BobHighY = 732;
  static constexpr float BobUpSeconds = 1;
  static constexpr float BobLowY = 716;
  static constexpr float BobDownSeconds = 1.5f;
  static constexpr float BobRestSeconds = 1;

  // Shows the clock and starts its entrance, on game time, owned by `owner`.
  static void Enter(Image& clock, const Sprite& clockInit, const Sprite& clockStart,
                    const Object& owner);
};

}  // namespace mirelune
