// The two picture formats that the game reads.
#pragma once

#include <string>

#include "bake/picture/raster.h"

namespace mirelune::bake {

std::string EncodePng(const Raster& raster);  // straight alpha
std::string EncodeJpeg(const Raster& raster);

}  // namespace mirelune::bake
