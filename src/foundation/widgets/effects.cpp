/*
 * Small visual effects that mostly set a start look in OnStart and leave the motion to tweens.
 * DirectMoving and TextureFlowEffect instead advance by the frame's time step, and GetBytesPicture
 * loads a picture once.
 */
#include "foundation/widgets/effects.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/core/tasks.h"
#include "engine/data/numbers.h"
#include "engine/draw/content.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/graphic_util.h"

namespace mirelune {

void FadeEffect::OnStart() {
  auto* image = Owner().Need<Image>();
  if (!image) return;
  GraphicUtil::SetAlpha(image, startValue);
  // Yoyo runs back and forth between the two alphas, so there is no jump between loops.
  DoFade(*image, targetValue, duration).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ScaleEffect::OnStart() {
  Owner().scale = startValue;
  DoScale(Owner(), targetValue, duration).SetEase(easeType);
}

void ScaleEffectUp::OnStart() {
  struct Beat {
    float scale, seconds;
  };
  // Scale and seconds of each step: overshoots shrink around 1 and the last step lands exactly on
  // it, after 0.882 seconds in all.
  static constexpr std::array<Beat, 9> Beats{{{1.1f, 0.3f},
                                              {0.97f, 0.2f},
                                              {1.02f, 0.135f},
                                              {0.987f, 0.09f},
                                              {1.009f, 0.06f},
                                              {0.994f, 0.04f},
                                              {1.004f, 0.027f},
                                              {0.998f, 0.018f},
                                              {1, 0.012f}}};
  Owner().scale = {0, 0};
  Sequence& wobble = NewSequence(*this);
  for (std::size_t i = 0; i < Beats.size(); ++i) {
    Tween& step = DoScale(Owner(), Beats[i].scale, Beats[i].seconds);
    if (i == 0) step.SetEase(Ease::OutBack);
    wobble.Append(step);
  }
}

void RotateEffect::OnStart() {
  // A whole turn per duration at even speed, so the joins between loops do not show; the sign of
  // dir sets the direction.
  DoTurnBy(Owner(), -360 * dir, static_cast<float>(duration))
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopType::Incremental);
}

void ShakeDisappear::OnStart() {
  Sequence& wag = NewSequence(*this);
  wag.Append(DoRotate(Owner(), {0, 0, 12}, 0.1f)).Append(DoRotate(Owner(), {0, 0, -12}, 0.1f));
  wag.SetLoops(2).OnComplete([this] { Owner().Destroy(); });
}

void DirectMoving::OnUpdate() {
  Owner().anchoredPosition.x -= Time::Delta() * speed;
  // Wraps a node that moves right, which takes a negative speed: at x = 1 with a verticalSize of
  // 500 it goes on from -499.
  if (Owner().anchoredPosition.x > 0) Owner().anchoredPosition.x -= verticalSize;
}

// Here duration multiplies the speed: x = 0.5 with duration 2 shifts by one region width per
// second.
void TextureFlowEffect::Init(Image* image, float x, float y, float duration) {
  material = image;
  if (!image) return;
  home = image->sprite.region;
  Tasks::EachFrame(*this, [this, x, y, duration] {
    if (!material) return false;
    offset += Vec2{x, y} * (duration * Time::Delta());
    // Keeps the fraction only, in 0 to 1, for negative flow too: -0.25 becomes 0.75.
    offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
    Apply();
    return true;
  });
}

void TextureFlowEffect::Apply() {
  if (!material) return;
  // Shifts from the saved region, not the current one, so the steps do not add up twice.
  const Vec2 shift = offset * home.Size();
  material->sprite.region = {home.min + shift, home.max + shift};
}

void TextureFlowEffect::OnDestroy() {
  // A zero offset makes Apply put the original region back on the image.
  offset = {};
  Apply();
}

void GetBytesPicture::OnStart() {
  const std::string& name = Owner().name;
  if (!rawImage) rawImage = Owner().Need<Image>();
  // The number follows the first six characters of the node's name: "12" there loads Pic_012. A
  // shorter name or other text leaves the image as it is.
  const std::optional<int> number = name.size() > 6 ? ParseInt(name.substr(6)) : std::nullopt;
  if (rawImage && number) {
    rawImage->sprite =
        GraphicUtil::LoadTexture2DToSprite(fmt::format("Pictures/Pic_{:03}", *number), false);
  }
  Remove();
}

// Shown for one interval, hidden for the next. If the sequence ends in the hidden half, the node
// stays inactive until something shows it.
Sequence& TweenUtil::DoFlare(Node& node, float interval) {
  Sequence& flare = NewSequence(node);
  flare.AppendInterval(interval)
      .AppendCallback([&node] { node.SetActive(false); })
      .AppendInterval(interval)
      .AppendCallback([&node] { node.SetActive(true); })
      .SetLoops(Tween::Forever);
  return flare;
}

}  // namespace mirelune
