// content/art: single pictures, and sheets of sprites.
#pragma once

#include "bake/job.h"
#include "bake/pantry.h"

namespace mirelune::bake {

// One job for a picture, and one for each sprite of a sheet.
Jobs PlanArt(const Path& source, const Pantry& pantry);

}  // namespace mirelune::bake
