// content/levels: a source becomes a picture, an overlay for each difference, and a template.
#pragma once

#include "bake/job.h"
#include "bake/pantry.h"

namespace mirelune::bake {

// Either picture of a Same level gives the one job that bakes them both.
Jobs PlanLevel(const Path& source, const Pantry& pantry);

}  // namespace mirelune::bake
