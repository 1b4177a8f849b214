/*
 * Builds an endless tween sequence that swaps the image's sprite after each interval, and keeps a
 * reference to it so that it can be stopped.
 */
#include "foundation/widgets/animator_sequence.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace mirelune {

void AnimatorSequence::OnCreate() {
  if (!image) image = Owner().Need<Image>();
  if (playOnAwake) Play(fps);
}

Sequence& AnimatorSequence::Play(float interval) {
  // Ends an earlier run first, or two sequences would write to the same image.
  Stop(false);
  Sequence& frames = NewSequence(*this);
  for (const Sprite& sprite : sprites) {
    frames.AppendInterval(interval).AppendCallback([this, sprite] {
      if (image) image->sprite = sprite;
    });
  }
  frames.SetLoops(Tween::Forever);
  mainTween = frames;
  return frames;
}

void AnimatorSequence::Stop(bool isDestroy) {
  if (Sequence* running = mainTween) running->Kill();
  if (isDestroy) Owner().Destroy();
}

}  // namespace mirelune
