// The records of one play that the level screen passes around.
#pragma once

#include "engine/core/geometry.h"

namespace mirelune {

// How a tap on a picture went.
enum class MatchResult { Correct = 0, Wrong = 1, AlreadyMatched = 2 };

// Where a difference was found or hinted: a world position and the difference's 1-based number
// among the picture's overlays, the numbering that clues use.
struct AnswerPosition {
  AnswerPosition(Vec2 position, int order) : Position(position), Order(order) {}
  Vec2 Position;
  int Order = 0;
};

}  // namespace mirelune
