// The two overlays of a scene change: the plain one, and the one that names the level ahead.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakePageTransition(Node& parent);
Node& MakeLevelTransition(Node& parent);

}  // namespace mirelune
