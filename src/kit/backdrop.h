// What a screen stands on: its own layer, and the night violet behind everything.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace mirelune::kit {

// A scene's full-screen layer with the night behind it. Pieces go on it, pinned to its edges.
Node& Screen(Node& parent, std::string name = "Canvas");
// The night alone, over the whole of its parent.
Image& Night(Node& parent);

}  // namespace mirelune::kit
