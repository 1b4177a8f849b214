// Reading the JSON sources.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/files.h"

namespace mirelune::bake {

using Json = nlohmann::json;

// Throws a Problem, with the line, for malformed text.
Json ReadDocument(const Path& path);

}  // namespace mirelune::bake
