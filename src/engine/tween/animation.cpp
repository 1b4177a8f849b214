/*
 * Builds the component's sequence when it starts, filled by the timeline, for Tweens to play.
 */
#include "engine/tween/animation.h"

namespace mirelune {

void Animation::OnStart() {
  Sequence& sequence = Tweens::NewSequence(*this);
  if (realtime) sequence.SetRealtime();
  Run(timeline, sequence);
  playing = sequence;
}

}  // namespace mirelune
