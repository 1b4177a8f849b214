// A source, or a part of one, with every shared definition it needs: ready to be drawn.
#pragma once

#include <map>
#include <string>

#include "bake/picture/raster.h"
#include "bake/svg/prop_set.h"
#include "bake/svg/svg_file.h"

namespace mirelune::bake {

// Props are only named here, so that finding a drawing unchanged never reads the prop set.
struct Drawing {
  Located origin;
  int width = 0;
  int height = 0;
  std::string markup;                    // lacks the props and the closing </svg>
  std::map<std::string, Located> props;  // each with the first element that names it

  // Throws a Problem for an unknown prop. `shrink` divides both sides.
  Raster Render(const PropSet& propSet, int shrink = 1) const;
  // The whole drawing scaled to `rasterWidth` by `rasterHeight` pixels.
  Raster RenderAt(const PropSet& propSet, int rasterWidth, int rasterHeight) const;
};

}  // namespace mirelune::bake
