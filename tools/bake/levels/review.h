// The picture an author checks a level by.
#pragma once

#include "bake/levels/survey.h"

namespace mirelune::bake {

// A numbered ring round each mark, over the overlays as the game would show them.
Raster ReviewPicture(const Survey& survey, bool withOverlays);

}  // namespace mirelune::bake
