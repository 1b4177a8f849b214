// The one door to the SVG renderer.
#pragma once

#include <string>

#include "bake/picture/raster.h"

namespace mirelune::bake {

// Draws a self-contained SVG document over what the raster holds, scaled to fit it.
void Paint(Raster& raster, const std::string& svg);

}  // namespace mirelune::bake
