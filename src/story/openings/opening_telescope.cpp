/*
 * Plays the telescope as one 3.2 s sequence of glide, widening and pauses, then removes it and
 * reports. Given an empty callback it does neither and stays in place.
 */
#include "story/openings/opening_telescope.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"

namespace mirelune::story {

void OpeningTelescope::Show(const Template& source, Action onComplete) {
  if (!source) return;
  OpeningTelescope* made =
      Instantiate(source, Stage::Current().SceneRoot()).Need<OpeningTelescope>();
  if (made) made->PlayAnim(std::move(onComplete));
}

// The camera shows 2 * orthographicSize units from top to bottom. At size 5, a 1080 x 1920 screen
// needs 10 / 6 = 1.67, and a 1920 x 1080 one 17.78 / 6 = 2.96.
float OpeningTelescope::CoverScale() {
  const Camera& camera = Camera::Main();
  const Vec2 pixels = camera.ScreenPixels();
  const float height = 2 * camera.orthographicSize;
  const float extent = pixels.y > pixels.x ? height : height * pixels.x / pixels.y;
  return extent / LensWorldSize;
}

void OpeningTelescope::PlayAnim(Action onComplete) {
  if (!telescope || !target) return;
  NewSequence(*this)
      .AppendInterval(0.5f)
      .Append(DoLocalMove(*telescope, target->LocalPosition(), 1.2f).SetEase(Ease::OutBack))
      .AppendInterval(0.35f)
      .Append(DoScale(*telescope, CoverScale(), 0.65f).SetEase(Ease::InCirc))
      .AppendInterval(0.5f)
      .AppendCallback([this, onComplete = std::move(onComplete)] {
        if (!onComplete) return;
        Owner().Destroy();
        Run(onComplete);
      });
}

}  // namespace mirelune::story
