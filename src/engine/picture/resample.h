// Cutting and scaling bitmaps. Shrinking averages every pixel covered, so fine detail does not
// shimmer; enlarging blends neighbours. An empty bitmap or size gives an empty bitmap.
#pragma once

#include "engine/picture/bitmap.h"

namespace mirelune {

// A part of a bitmap, in its pixels from the top left.
struct BitmapRegion {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// The region, scaled to width x height. Beyond the bitmap's edge, the edge is repeated.
Bitmap Resample(const Bitmap& source, BitmapRegion region, int width, int height);

// The largest centred part that has the shape of width x height, scaled to that size.
Bitmap CentreCut(const Bitmap& source, int width, int height);

// The whole picture in its own shape, no larger than the maximum and never enlarged.
Bitmap ShrinkToFit(Bitmap source, int maxWidth, int maxHeight);

}  // namespace mirelune
