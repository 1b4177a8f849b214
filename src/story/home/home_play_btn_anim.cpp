/*
 * Starts two endless tween loops, one for the button's pulse and one for its light, and leaves
 * them running.
 */
#include "story/home/home_play_btn_anim.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace mirelune {

void HomePlayBtnAnim::OnStart() {
  Node& button = Owner();
  NewSequence(*this)
      .Append(DoScale(button, 1.1f, 0.5f))
      .Append(DoScale(button, 1, 0.2f))
      .Append(DoScale(button, 1.05f, 0.2f))
      .Append(DoScale(button, 1, 0.2f))
      .AppendInterval(2.5f)
      .SetLoops(Tween::Forever);

  // Without the light or the band, the pulse above still runs alone.
  if (!light || !progress) return;
  Node& glint = light->Owner();
  // Joined steps run beside the one appended before them, so a round takes 0.3 + 0.2 + 0.5 + 0.6 +
  // 2 = 3.6 seconds, the same as the pulse, which keeps the two in step.
  NewSequence(*this)
      .Append(DoFade(*light, 1, 0.3f))
      .Join(DoScale(glint, 1, 0.3f))
      .Join(DoRotate(glint, {}, 0.3f))
      .Append(DoFade(*light, 0, 0.2f))
      .Join(DoScale(glint, 0.5f, 0.2f))
      .AppendInterval(0.5f)
      .Append(DoAnchorPosX(*progress, ProgressEndX, 0.6f))
      .AppendInterval(2)
      .SetLoops(Tween::Forever);
}

}  // namespace mirelune
