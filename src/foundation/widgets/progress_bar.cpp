/*
 * Turns a value into a target length, picks the axis from the pivot and tweens the bar there from
 * wherever it stands.
 */
#include "foundation/widgets/progress_bar.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace mirelune {

void ProgressBar::SetValue(const ProgressPlusData& data) {
  if (!progressImg) return;
  Node& bar = *progressImg;
  const float length = progressMinSize + (progressMaxSize - progressMinSize) * data.value;
  const bool vertical = bar.pivot.y > bar.pivot.x;
  const Vec2 size = vertical ? Vec2{bar.Width(), length} : Vec2{length, bar.Height()};
  // Completed before the growth is measured, because the growth is added to sizeDelta and both
  // must be read from the same settled size.
  if (Tween* running = progressTween) running->Complete();

  // The size is set through the rectangle's own size, whatever its anchors.
  const Vec2 grow = size - bar.Size();
  progressTween =
      NewSequence(*this)
          .Append(DoSizeDelta(bar, bar.sizeDelta + grow, data.isWithAnimation ? data.duration : 0))
          .OnComplete(data.onComplete);
}

}  // namespace mirelune
