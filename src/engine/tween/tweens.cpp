/*
 * Turns an object and an end value into a tween. Plain values go through DoField or DoValue, which
 * blend from the value read at the first begin; the rest give Tweens::Custom a begin function
 * whose applier works out the value from the progress. The captured references rely on the changed
 * object owning the tween, which stops playing once its owner is gone. Progress can leave the
 * range 0 to 1 under a back ease or incremental loops, so some appliers clamp it.
 */
#include "engine/tween/tweens.h"

#include "engine/device.h"
#include "engine/draw/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {
namespace {

// The offset of a shake at each progress: straight swings between random points, and home again.
std::function<Vec2(float)> Swings(float duration, const Shake& shake) {
  // At least two swings, one out and one home. A vibrato of 10 over 0.5 s gives 5 swings between 6
  // points, and the first and last stay at their default.
  const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * duration));
  std::vector<Vec2> points(count + 1);
  float angle = Rng().Range(0.f, 360.f);
  for (int i = 1; i < count; ++i) {
    // With 5 swings and fading, the four points between reach 1, 0.8, 0.6 and 0.4 of the strength.
    const float reach =
        shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
    points[i] = Vec2::FromAngle(angle) * shake.strength * reach;
    angle += 180 + Rng().Range(-shake.randomness, shake.randomness);
  }
  return [points, count](float t) {
    const float along = std::clamp(t, 0.f, 1.f) * static_cast<float>(count);
    // At t = 1 `along` equals `count`; holding i at count - 1 keeps i + 1 in range and lands on
    // the last point.
    const int i = std::min(static_cast<int>(along), count - 1);
    return Lerp(points[i], points[i + 1], along - static_cast<float>(i));
  };
}

}  // namespace

Tween& DoAnchorPos(Node& node, Vec2 end, float duration) {
  return DoField(node, node.anchoredPosition, end, duration);
}

Tween& DoAnchorPosX(Node& node, float end, float duration) {
  // Touches x alone, so another tween can move y at the same time.
  return DoField(node, node.anchoredPosition.x, end, duration);
}

Tween& DoAnchorPosY(Node& node, float end, float duration) {
  return DoField(node, node.anchoredPosition.y, end, duration);
}

Tween& DoLocalMove(Node& node, Vec2 end, float duration) {
  return DoValue(
      node, [&node] { return node.LocalPosition(); }, [&node](Vec2 p) { node.SetLocalPosition(p); },
      end, duration);
}

Tween& DoMove(Node& node, Vec2 worldEnd, float duration) {
  return DoValue(
      node, [&node] { return node.WorldPosition(); }, [&node](Vec2 p) { node.SetWorldPosition(p); },
      worldEnd, duration);
}

Tween& DoSizeDelta(Node& node, Vec2 end, float duration) {
  return DoField(node, node.sizeDelta, end, duration);
}

Tween& DoScale(Node& node, Vec2 end, float duration) {
  return DoField(node, node.scale, end, duration);
}

Tween& DoScale(Node& node, float end, float duration) {
  return DoScale(node, {end, end}, duration);
}

Tween& DoScaleX(Node& node, float end, float duration) {
  return DoField(node, node.scale.x, end, duration);
}

Tween& DoScaleY(Node& node, float end, float duration) {
  return DoField(node, node.scale.y, end, duration);
}

Tween& DoRotate(Node& node, Vec3 end, float duration) {
  return DoField(node, node.rotation, end, duration);
}

Tween& DoTurnTo(Node& node, float degrees, float duration) {
  return Tweens::Custom(node, duration, [&node, degrees] {
    // From 350 to 10 the turn is 20, so z runs from -10, the same angle as 350, to exactly 10.
    return [&node, degrees, turn = DeltaAngle(node.rotation.z, degrees)](float t) {
      node.rotation.z = degrees - turn * (1 - t);
    };
  });
}

Tween& DoTurnBy(Node& node, float degrees, float duration) {
  return Tweens::Custom(node, duration, [&node, degrees] {
    // The angle is not wrapped, so 720 makes two whole turns.
    return [&node, degrees, start = node.rotation.z](float t) {
      node.rotation.z = start + degrees * t;
    };
  });
}

Tween& DoFade(Graphic& graphic, float alpha, float duration) {
  return DoField(graphic, graphic.color.a, alpha, duration);
}

Tween& DoFade(FadeGroup& group, float alpha, float duration) {
  return DoField(group, group.alpha, alpha, duration);
}

Tween& DoColor(Graphic& graphic, Color end, float duration) {
  return DoField(graphic, graphic.color, end, duration);
}

Tween& DoFillAmount(Image& image, float end, float duration) {
  return DoField(image, image.fillAmount, end, duration);
}

Tween& DoText(Text& text, const std::string& end, float duration) {
  // Decoded first, so that a cut never splits a character of several bytes.
  return Tweens::Custom(text, duration, [&text, letters = DecodeUtf8(end)] {
    return [&text, letters](float t) {
      // With 5 letters, t = 0.5 gives 2.5, which rounds to 3 shown.
      const float shown = std::clamp(t, 0.f, 1.f) * static_cast<float>(letters.size());
      text.text = EncodeUtf8(letters.substr(0, std::lround(shown)));
    };
  });
}

Tween& DoPath(Node& node, std::vector<Vec2> worldPoints, float duration) {
  return Tweens::Custom(node, duration, [&node, points = std::move(worldPoints)]() mutable {
    // The node's place becomes the first point. This changes the captured list, so it relies on
    // ValueTween calling begin only once.
    points.insert(points.begin(), node.WorldPosition());
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
      reached.push_back(reached.back() + Distance(points[i - 1], points[i]));
    }
    return [&node, points, reached](float t) {
      const float along = std::max(t, 0.f) * reached.back();
      // With `reached` at 0, 5 and 11, t = 0.5 gives 5.5 along and next = 2, so the node is 0.5 /
      // 6 of the way from point 1 to point 2. The search is for a strictly greater distance, which
      // keeps the divisor above zero even where points repeat.
      const std::size_t next = std::ranges::upper_bound(reached, along) - reached.begin();
      if (next == points.size()) return node.SetWorldPosition(points.back());
      const float part = (along - reached[next - 1]) / (reached[next] - reached[next - 1]);
      node.SetWorldPosition(Lerp(points[next - 1], points[next], part));
    };
  });
}

Tween& DoJump(Node& node, Vec2 worldEnd, float power, int jumps, float duration) {
  const auto begin = [=, &node] {
    return [=, &node, start = node.WorldPosition()](float t) {
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
      // The parabola is 0 at both ends of an arc and `power` at its middle: with 2 jumps, t = 0.25
      // is the first peak. At t = 1 fmod gives 0, so the node lands on worldEnd.
      node.SetWorldPosition(Lerp(start, worldEnd, t) + Vec2(0, 4 * power * arc * (1 - arc)));
    };
  };
  // Linear gives each jump the same time; a caller can still set another ease on the result.
  return Tweens::Custom(node, duration, begin).SetEase(Ease::Linear);
}

Tween& DoShakeAnchorPos(Node& node, float duration, Shake shake) {
  const auto begin = [=, &node] {
    return [&node, start = node.anchoredPosition, swing = Swings(duration, shake)](float t) {
      node.anchoredPosition = start + swing(t);
    };
  };
  // Linear, since Swings already sets the pace and the fading.
  return Tweens::Custom(node, duration, begin).SetEase(Ease::Linear);
}

Tween& DoShakeRotation(Node& node, float duration, Shake shake) {
  const auto begin = [=, &node] {
    // Only the swing's x turns the node, so a point near the y axis hardly turns it.
    return [&node, start = node.rotation.z, swing = Swings(duration, shake)](float t) {
      node.rotation.z = start + swing(t).x;
    };
  };  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function made of it owns it
  return Tweens::Custom(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace mirelune
