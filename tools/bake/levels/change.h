// What applying one mark does to a picture: where, how plainly, and the overlay that shows it.
#pragma once

#include <cmath>
#include <vector>

#include "bake/picture/raster.h"

namespace mirelune::bake {

// In picture pixels from the top left corner.
struct Point {
  int x = 0;
  int y = 0;
};

inline double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Change {
  int number = 0;
  Point centre;
  int plainPixels = 0;   // changed enough to be noticed
  int greyPixels = 0;    // changed enough to be noticed without colour
  double reach = 0;      // from the centre to the farthest plain pixel
  Raster overlay{2, 2};  // centred on `centre`
};

std::vector<Point> ChangedPixels(const Raster& before, const Raster& after);

// `changed` are the pixels that this mark is responsible for.
Change MeasureChange(int number, const Raster& before, const Raster& after,
                     const std::vector<Point>& changed);

}  // namespace mirelune::bake
