#include "bake/levels/footprint.h"

namespace mirelune::bake {
namespace {

// In cells. A group's filter region shrinks with the group, and can cut off a lone mark's shadow.
constexpr int Margin = 3;

}  // namespace

Footprint::Footprint(const Drawing& markAlone, const PropSet& props) {
  const Raster small = markAlone.Render(props, Cell);
  columns = small.width;
  cells.resize(small.pixels.size());
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      if (small.At(x, y).alpha == 0) continue;
      for (int row = y - Margin; row <= y + Margin; ++row) {
        for (int column = x - Margin; column <= x + Margin; ++column) {
          if (small.Holds(column, row)) cells[row * columns + column] = true;
        }
      }
    }
  }
}

}  // namespace mirelune::bake
