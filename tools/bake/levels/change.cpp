/*
 * Compares two renderings of a picture and cuts from the second the patch that shows the change on
 * the first. ChangedPixels lists the pixels, and MeasureChange takes that list or one mark's share
 * of it. A low threshold decides what the overlay covers, a higher one the centre and reach. Both
 * rasters must have the same size, since they are read at the same coordinates.
 */
#include "bake/levels/change.h"

#include <algorithm>

namespace mirelune::bake {
namespace {

// Steps of a channel, out of 255.
constexpr int ChangedStep = 2;
constexpr int PlainStep = 24;
constexpr int GreyStep = 16;

// An overlay also covers the ringing that JPEG leaves round what it takes away.
constexpr int OverlayBorder = 3;

// The largest difference in one channel, without alpha: (10, 20, 30) against (12, 50, 30) gives
// 30.
int ColourStep(Pixel a, Pixel b) {
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

int Grey(Pixel pixel) { return (299 * pixel.red + 587 * pixel.green + 114 * pixel.blue) / 1000; }

// The middle of the bounding box, not the mean. The list must not be empty. Columns 10 to 13 give
// (10 + 13 + 1) / 2 = 12, the edge between the middle two.
Point MiddleOf(const std::vector<Point>& points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
  return {(left.x + right.x + 1) / 2, (top.y + bottom.y + 1) / 2};
}

Raster CutOverlay(const Raster& after, const std::vector<Point>& changed, Point centre) {
  Point half;
  for (Point point : changed) {
    // The 1 makes room for the last column: a point 5 right of the centre gives half = 9 and width
    // 18, and its border ends at column 5 + 3 + 9 = 17.
    half.x = std::max(half.x, std::abs(point.x - centre.x) + OverlayBorder + 1);
    half.y = std::max(half.y, std::abs(point.y - centre.y) + OverlayBorder + 1);
  }
  Raster overlay(2 * half.x, 2 * half.y);
  for (Point point : changed) {
    for (int y = point.y - OverlayBorder; y <= point.y + OverlayBorder; ++y) {
      for (int x = point.x - OverlayBorder; x <= point.x + OverlayBorder; ++x) {
        if (!after.Holds(x, y)) continue;
        Pixel& pixel = overlay.At(x - centre.x + half.x, y - centre.y + half.y);
        pixel = after.At(x, y);
        pixel.alpha = 255;
      }
    }
  }
  return overlay;
}

}  // namespace

std::vector<Point> ChangedPixels(const Raster& before, const Raster& after) {
  std::vector<Point> changed;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      if (ColourStep(before.At(x, y), after.At(x, y)) >= ChangedStep) changed.push_back({x, y});
    }
  }
  return changed;
}

Change MeasureChange(int number, const Raster& before, const Raster& after,
                     const std::vector<Point>& changed) {
  Change change{number};
  if (changed.empty()) return change;

  std::vector<Point> plain;
  for (Point point : changed) {
    const Pixel was = before.At(point.x, point.y);
    const Pixel is = after.At(point.x, point.y);
    if (ColourStep(was, is) >= PlainStep) plain.push_back(point);
    // Counted apart from the plain pixels: 20 more in every channel is too little for plain, but
    // enough for grey.
    if (std::abs(Grey(was) - Grey(is)) >= GreyStep) ++change.greyPixels;
  }
  change.plainPixels = std::ssize(plain);
  // With no plain pixel the faint ones give the centre, and the reach stays 0.
  change.centre = MiddleOf(plain.empty() ? changed : plain);
  for (Point point : plain) change.reach = std::max(change.reach, Distance(point, change.centre));
  change.overlay = CutOverlay(after, changed, change.centre);
  return change;
}

}  // namespace mirelune::bake
