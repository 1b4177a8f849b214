// The levels that a new database starts with, made from the story's own pictures.
#pragma once

#include <string>
#include <vector>

#include "server/level_store.h"

namespace mirelune::server {

// Twelve, or as many as the baked content can give.
std::vector<NewLevel> MakeSampleLevels(const std::string& contentFolder);

}  // namespace mirelune::server
