// content/sound: an ABC tune becomes an effect, or a loop when its header says "R:loop".
#pragma once

#include "bake/job.h"
#include "bake/pantry.h"

namespace mirelune::bake {

Jobs PlanSound(const Path& source, const Pantry& pantry);

}  // namespace mirelune::bake
