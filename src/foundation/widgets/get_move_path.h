// The curved flight paths of the fly-in effects: a quadratic curve bowed through a random point.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace mirelune {

enum class ParticleMoveType { LeftUp = 0, LeftUpSmall = 1, RightUpSmall = 2, Circle = 3 };

class GetMovePath {
 public:
  static constexpr int PointCount = 100;

  // 100 world points that begin one step after `start`, reach `end` after 25 to 50 steps and
  // hold it from there on.
  static std::vector<Vec2> GetDiamondMovePath(Vec2 start, Vec2 end, ParticleMoveType type);
  // The same with the curve's control point and its step count given.
  static std::vector<Vec2> CurvePoints(Vec2 start, Vec2 control, Vec2 end, float steps);
};

}  // namespace mirelune
