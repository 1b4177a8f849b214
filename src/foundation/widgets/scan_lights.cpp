/*
 * Builds endless sweeps that are made anew at each enabling and killed at each disabling, with two
 * hooks where a derived light adds its own steps, and runs the repeating task that passes the
 * light along a row of arrows.
 */
#include "foundation/widgets/scan_lights.h"

#include "engine/core/tasks.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/graphic_util.h"

namespace mirelune {

void BaseScanLight::OnEnable() {
  if (!maskRect || !scanRect) return;
  BeforeStart();
  Node& light = *scanRect;
  originY = light.anchoredPosition.y;
  // Mask and light together: with widths 300 and 100 the light travels from -200 to 200.
  const float across = maskRect->Width() + light.Width();
  const Vec2 start{-across / 2, originY}, end{across / 2, originY};
  light.anchoredPosition = start;

  if (Sequence* old = _sequence) old->Kill();
  Sequence& sweep = NewSequence(*this);
  // Each loop starts here, so the light is back at the left before a leading rest, not only when
  // the sweep begins.
  sweep.AppendCallback([&light, start] { light.anchoredPosition = start; });
  if (isFirstInterval) sweep.AppendInterval(interval);
  sweep.Append(DoAnchorPos(light, end, time));
  AfterSweep(sweep);
  if (!isFirstInterval) sweep.AppendInterval(interval);
  sweep.SetLoops(Tween::Forever, LoopType::Restart);
  _sequence = sweep;
}

void BaseScanLight::OnDisable() {
  if (Sequence* running = _sequence) running->Kill();
}

// A pulse killed halfway would otherwise leave the mask enlarged.
void ClueScanLight::BeforeStart() { maskRect->scale = {1, 1}; }

void ClueScanLight::AfterSweep(Sequence& sequence) {
  for (int pulse = 0; pulse < 2; ++pulse) {
    sequence.Append(DoScale(*maskRect, PulseScale, PulseSeconds))
        .Append(DoScale(*maskRect, 1, PulseSeconds))
        .AppendInterval(PulseRest);
  }
}

void ArrowAnimation::OnStart() {
  arr.clear();
  for (Image* image : Owner().GetAllInChildren<Image>()) {
    arr.emplace_back(*image);
    GraphicUtil::SetAlpha(image, darkAlpha);
  }
  // With no arrows the remainder below would divide by zero.
  if (arr.empty()) return;
  // Stops for good once the node is hidden, as every task does.
  Tasks::Every(*this, tiemr, [this] {
    // The index only grows and the remainder wraps it: with three arrows the first step darkens
    // arrow 0 and lights arrow 1.
    const int count = static_cast<int>(arr.size());
    GraphicUtil::SetAlpha(arr[index % count], darkAlpha);
    ++index;
    GraphicUtil::SetAlpha(arr[index % count], 1);
  });
}

}  // namespace mirelune
