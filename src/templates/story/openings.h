// The templates of the six chapters' openings, the telescope and the clue effects around them.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

// Registers "Prefabs/Opening/C001" to "C006".
void RegisterOpenings();
Node& MakeTelescope(Node& parent);

}  // namespace mirelune
