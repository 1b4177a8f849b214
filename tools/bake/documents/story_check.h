// Checks that the documents, the pictures and the templates make one playable story.
#pragma once

#include "bake/documents/inventory.h"
#include "bake/problem.h"

namespace mirelune::bake {

Problems CheckStory(const Path& documents, const Inventory& inventory);

}  // namespace mirelune::bake
