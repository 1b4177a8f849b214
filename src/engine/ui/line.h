// A line of one width through points in its node's local space, with mitred corners and round
// ends; closed into a ring when it loops. A sprite, when given, is stretched along each stretch.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace mirelune {

class Line final : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 8;  // Canvas units.
  bool loop = false;
  Sprite sprite;

  void Draw(const Brush& brush) const override;
  // Hits land within half the width of the line.
  bool IsHitAt(Vec2 local) const override;
};

}  // namespace mirelune
