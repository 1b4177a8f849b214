// content/samples: a player's level made from a story picture and some of its differences, kept in
// the form in which the game stores the levels it has built.
#pragma once

#include "bake/job.h"
#include "bake/pantry.h"

namespace mirelune::bake {

// `{"picture": "101", "differences": [2, 5, 7]}` under content/samples/Battle/Levels/1.json
// gives the record Battle/Levels/1 and its pictures Battle/Levels/1a.jpg and 1b.jpg.
Jobs PlanSample(const Path& source, const Pantry& pantry);

}  // namespace mirelune::bake
