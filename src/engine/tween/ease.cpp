#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace mirelune {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A ball dropped from 0 onto 1: four arcs, each a quarter as high as the one before.
float Bounced(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  return x < 1      ? arc(0, 1)
         : x < 2    ? arc(1.5f, 0.5f)
         : x < 2.5f ? arc(2.25f, 0.25f)
                    : arc(2.625f, 0.125f);
}

float EasedIn(Ease in, float t, float overshoot) {
  switch (in) {
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce:
      return 1 - Bounced(1 - t);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    default:
      return t * t;
  }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // The eases come in threes, and the other two of each are mirror images of the first.
  const int place = (static_cast<int>(ease) - 1) % 3;
  const auto in = [&](float x) {
    return EasedIn(static_cast<Ease>(static_cast<int>(ease) - place), x, overshoot);
  };
  if (place == 0) return in(t);
  if (place == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace mirelune
