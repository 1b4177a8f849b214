// Places on a level's screen where a journey's tap finds nothing.
#pragma once

#include <algorithm>
#include <limits>

#include "play/challenge/challenge_board.h"
#include "play/pictures/picture_area.h"

namespace mirelune {

// The point of a grid over the picture's middle that lies farthest from every difference, in the
// picture's own units.
inline Vec2 FarthestFromDifferences(const PictureArea& area) {
  const Vec2 size = area.Owner().Size();
  Vec2 best;
  float bestGap = -1;
  for (int column = -4; column <= 4; ++column) {
    for (int row = -4; row <= 4; ++row) {
      const Vec2 at{column * 0.1f * size.x, row * 0.1f * size.y};
      float gap = std::numeric_limits<float>::max();
      for (const PictureAnswer* answer : area.answers) {
        gap = std::min(gap, Distance(at, answer->Position));
      }
      if (gap > bestGap) {
        bestGap = gap;
        best = at;
      }
    }
  }
  return best;
}

// The corner of the challenge's board, 30 units in, that lies farthest from the odd item.
inline Vec2 FarthestCorner(const ChallengeInitItems& board) {
  const Vec2 odd = board.answer->anchoredPosition;
  const Vec2 half = board.content->Size() / 2 - Vec2(30, 30);
  Vec2 far = half;
  for (Vec2 corner : {Vec2(-half.x, half.y), Vec2(half.x, -half.y), Vec2(-half.x, -half.y)}) {
    if (Distance(corner, odd) > Distance(far, odd)) far = corner;
  }
  return far;
}

}  // namespace mirelune
