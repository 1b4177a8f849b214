// TEMPORARY until the foundation's move paths land.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace mirelune {

// Builds a hundred points along a quadratic Bezier curve between two places, bent to one side.
enum class PathBend { LeftUp, LeftUpSmall, RightUpSmall };

inline std::vector<Vec2> CurvedPath(Vec2 from, Vec2 to, PathBend bend) {
  const Vec2 middle = (from + to) / 2;
  const Vec2 side = bend == PathBend::RightUpSmall ? Vec2(1.5f, 1) : Vec2(-1.5f, 1);
  std::vector<Vec2> points;
  // Counting from 1 leaves out `from` itself, and t = 1 ends the path on `to`.
  for (int i = 1; i <= 100; ++i) {
    const float t = i / 100.f;
    const Vec2 control = middle + side;
    points.push_back(from * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + to * (t * t));
  }
  return points;
}

}  // namespace mirelune
