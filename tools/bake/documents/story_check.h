// Checks that the documents, the pictures and the templates make one playable story.
#pragma once

#include "bake/documents/inventory.h"
#include "bake/problem.h"

namespace mirelune::bake {

// Without `questions`, the question mode's levels are left unchecked.
Problems CheckStory(const Path& documents, const Inventory& inventory, bool questions = true);

}  // namespace mirelune::bake
