// content/documents: JSON that is checked and copied.
#pragma once

#include "bake/job.h"
#include "bake/pantry.h"

namespace mirelune::bake {

Jobs PlanDocument(const Path& source, const Pantry& pantry);

// The levels that "chapters" plays at night; none when it is broken, which its own job reports.
std::set<int> NightLevels(const Path& content);

}  // namespace mirelune::bake
