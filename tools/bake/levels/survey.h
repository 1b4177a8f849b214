// Draws a level's picture and finds what each of its marks changes.
#pragma once

#include "bake/levels/change.h"
#include "bake/levels/marked_picture.h"

namespace mirelune::bake {

struct Survey {
  Raster base;
  std::vector<Change> changes;  // in the order of their numbers
};

Survey SurveyPicture(const MarkedPicture& picture, const PropSet& props);

}  // namespace mirelune::bake
