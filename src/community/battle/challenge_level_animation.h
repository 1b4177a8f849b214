// The slide between two levels of the daily chain: the old pictures leave, pushed away or shrunk,
// while the new ones come in from one side or from above.
#pragma once

#include <array>
#include <functional>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace mirelune {

class Node;
class Sequence;

class ChallengeLevelAnimation {
 public:
  using Builder = std::function<Sequence&(Node& old1, Node& old2, Node& upRect, Node& downRect)>;

  static constexpr float ShrunkScale = 0.8f;

  float duration = 0.5f;
  std::array<Builder, 2> funcs;

  static void ShowAnimation(Node& old1, Node& old2, Node& upRect, Node& downRect,
                            Action onCompleted);
  // Where a new upper picture starts: a picture's width to the left or right and/or its height
  // above its place, never on it. The lower picture starts at the mirrored point.
  static Vec2 GetAnchoredPosiotion(const Node& rect);

  void ShowNextLevelAni(Node& old1, Node& old2, Node& upRect, Node& downRect, Action onCompleted);
  void AnimationInit();
  Sequence& RandomTween1(Node& old1, Node& old2, Node& upRect, Node& downRect);
  Sequence& RandomTween2(Node& old1, Node& old2, Node& upRect, Node& downRect);
};

}  // namespace mirelune
