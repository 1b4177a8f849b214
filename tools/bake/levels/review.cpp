/*
 * Builds the review picture from a survey: overlays first, then numbered rings. LayOver changes
 * the raster it is given, so ReviewPicture works on a copy and leaves the survey's base as it was.
 */
#include "bake/levels/review.h"

#include <fmt/core.h>

#include "bake/picture/paint.h"

namespace mirelune::bake {
namespace {

std::string Ring(const Change& change) {
  const double radius = change.reach + 8;
  // The label sits on top of the ring unless its circle would be cut off by the picture's edge. A
  // centre at y = 60 with reach 50 has radius 58, and 60 - 58 = 2 is below 14, so the label goes
  // underneath.
  const bool labelBelow = change.centre.y - radius < 14;
  return fmt::format(
      R"svg(<g transform="translate({0} {1})">
        <circle r="{2}" fill="none" stroke="black" stroke-width="4"/>
        <circle r="{2}" fill="none" stroke="lime" stroke-width="2"/>
        <circle cy="{3}" r="13" fill="lime" stroke="black"/>
        <text y="{3}" dy="6" font-family="Lato" font-size="17" text-anchor="middle">{4}</text>
      </g>)svg",
      change.centre.x, change.centre.y, radius, labelBelow ? radius : -radius, change.number);
}

}  // namespace

void LayOver(Raster& picture, const Change& change) {
  const Raster& overlay = change.overlay;
  const Point corner{change.centre.x - overlay.width / 2, change.centre.y - overlay.height / 2};
  for (int y = 0; y < overlay.height; ++y) {
    for (int x = 0; x < overlay.width; ++x) {
      // Skipping transparent pixels also keeps the writes inside the picture, where an overlay's
      // corner may lie outside it.
      if (overlay.At(x, y).alpha != 0) picture.At(corner.x + x, corner.y + y) = overlay.At(x, y);
    }
  }
}

Raster ReviewPicture(const Survey& survey, bool withOverlays) {
  Raster picture = survey.base;
  std::string rings;
  for (const Change& change : survey.changes) {
    if (withOverlays) LayOver(picture, change);
    rings += Ring(change);
  }
  // Painted once, after the loop, so that no later overlay hides a ring.
  Paint(picture,
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                    picture.width, picture.height, rings));
  return picture;
}

}  // namespace mirelune::bake
