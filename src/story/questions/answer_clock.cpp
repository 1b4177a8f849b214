/*
 * Drives the clock's entrance from three timers set together, so RingAt, SettleAt and BobAt count
 * from the call and not from the step before.
 */
#include "story/questions/answer_clock.h"

#include "engine/tween/tweens.h"
#include "foundation/time/timer.h"

namespace mirelune {

void AnswerClock::Enter(Image& clock, const Sprite& clockInit, const Sprite& clockStart,
                        const Object& owner) {
  Node& face = clock.Owner();
  face.SetActive(true);
  DoAnchorPosX(face, EnterX, EnterSeconds).SetEase(Ease::OutBack);
  // The steps hold a Ref and test it, as the image may be gone before a timer fires.
  Ref<Image> image = clock;
  Timer::Schedule(
      RingAt,
      [image, clockInit, clockStart, &owner] {
        if (!image) return;
        image->sprite = clockStart;
        Timer::Schedule(
            RingSeconds,
            [image, clockInit] {
              if (image) image->sprite = clockInit;
            },
            owner);
      },
      owner);
  Timer::Schedule(
      SettleAt,
      [image] {
        if (image) DoAnchorPosX(image->Owner(), RestX, SettleSeconds);
      },
      owner);
  // The bob starts at 1.12 s, before the settling ends at 1.22 s; one moves y and the other x, so
  // they can overlap.
  Timer::Schedule(
      BobAt,
      [image] {
        if (!image) return;
        Node& node = image->Owner();
        Sequence& bob = NewSequence(node);
        bob.Append(DoAnchorPosY(node, BobHighY, BobUpSeconds));
        bob.Append(DoAnchorPosY(node, BobLowY, BobDownSeconds));
        bob.AppendInterval(BobRestSeconds);
        bob.SetLoops(Tween::Forever);
      },
      owner);
}

}  // namespace mirelune
