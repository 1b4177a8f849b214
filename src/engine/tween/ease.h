// The curves along which a tween moves.
#pragma once

namespace mirelune {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
  InElastic, OutElastic, InOutElastic,
  InFlash,   OutFlash,   InOutFlash,
};
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;

// The progress at time `t`; exactly 0 at 0 and 1 at 1. A flash is one quick swing to the end.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace mirelune
