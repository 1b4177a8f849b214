// The ready-made tweens. Each is owned by what it changes, runs on game time unless told
// otherwise, and reads its start value when it first begins.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

namespace mirelune {

class FadeGroup;
class Graphic;
class Image;
class Node;
class Text;

inline Sequence& NewSequence(const Object& owner) { return Tweens::NewSequence(owner); }

// Any value, given how to read and write it.
template <class T, class Get, class Set>
Tween& DoValue(const Object& owner, Get get, Set set, T end, float duration) {
  return Tweens::Custom(owner, duration, [=] {
    return [=, start = T(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); };
  });
}

// A field of the owner.
template <class T>
Tween& DoField(const Object& owner, T& field, std::type_identity_t<T> end, float duration) {
  return DoValue(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

Tween& DoAnchorPos(Node& node, Vec2 end, float duration);
Tween& DoAnchorPosX(Node& node, float end, float duration);
Tween& DoAnchorPosY(Node& node, float end, float duration);
Tween& DoLocalMove(Node& node, Vec2 end, float duration);
Tween& DoMove(Node& node, Vec2 worldEnd, float duration);
Tween& DoSizeDelta(Node& node, Vec2 end, float duration);
Tween& DoScale(Node& node, Vec2 end, float duration);
Tween& DoScale(Node& node, float end, float duration);
Tween& DoScaleX(Node& node, float end, float duration);
Tween& DoScaleY(Node& node, float end, float duration);
// To these very angles, however many turns away.
Tween& DoRotate(Node& node, Vec3 end, float duration);
// About z, the shorter way round.
Tween& DoTurnTo(Node& node, float degrees, float duration);
Tween& DoTurnBy(Node& node, float degrees, float duration);

Tween& DoFade(Graphic& graphic, float alpha, float duration);
Tween& DoFade(FadeGroup& group, float alpha, float duration);
Tween& DoColor(Graphic& graphic, Color end, float duration);
Tween& DoFillAmount(Image& image, float end, float duration);
// Types the text out letter by letter.
Tween& DoText(Text& text, const std::string& end, float duration);

// From where the node is through the world points, at an even pace before easing.
Tween& DoPath(Node& node, std::vector<Vec2> worldPoints, float duration);
// To a world point in arcs `power` world units high.
Tween& DoJump(Node& node, Vec2 worldEnd, float power, int jumps, float duration);

struct Shake {
  Vec2 strength{1, 1};    // Units along each axis; a rotation takes x, in degrees.
  int vibrato = 10;       // Swings a second.
  float randomness = 90;  // Degrees by which a swing may miss the opposite side.
  bool fadeOut = true;
};
// Both end where they began.
Tween& DoShakeAnchorPos(Node& node, float duration, Shake shake);
Tween& DoShakeRotation(Node& node, float duration, Shake shake);

}  // namespace mirelune
