// One difference of a play: which overlay of the picture template it is, where, and whether the
// player has found it.
#pragma once

#include "engine/core/geometry.h"

namespace mirelune {

struct PictureAnswer {
  PictureAnswer() = default;
  PictureAnswer(Vec2 position, int order) : Order(order), Position(position) {}
  explicit PictureAnswer(Vec2 position) : PictureAnswer(position, 0) {}

  int Order = 0;  // 0-based index of the overlay in the template; clues count it from 1
  Vec2 Position;  // the overlay's centre, from the picture's centre
  bool Matched = false;
};

}  // namespace mirelune
