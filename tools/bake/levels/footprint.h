// Roughly where in a picture one mark can change pixels.
#pragma once

#include <vector>

#include "bake/svg/drawing.h"

namespace mirelune::bake {

class Footprint {
 public:
  // Everything that the drawing touches, and a margin.
  Footprint(const Drawing& markAlone, const PropSet& props);

  bool Covers(int x, int y) const { return cells[y / Cell * columns + x / Cell]; }

 private:
  static constexpr int Cell = 4;

  int columns;
  std::vector<bool> cells;
};

}  // namespace mirelune::bake
