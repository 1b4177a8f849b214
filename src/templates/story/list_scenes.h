// The chapter list and the level list of one chapter.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeChaptersScene(Node& parent);
Node& MakeLevelsScene(Node& parent);

}  // namespace mirelune
