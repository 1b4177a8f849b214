// The picture an author checks a level by.
#pragma once

#include "bake/levels/survey.h"

namespace mirelune::bake {

// Shows one difference as the game does.
void LayOver(Raster& picture, const Change& change);

// A numbered ring round each mark, over the overlays as the game would show them.
Raster ReviewPicture(const Survey& survey, bool withOverlays);

}  // namespace mirelune::bake
