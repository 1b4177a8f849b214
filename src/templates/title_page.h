// The page the program opens on: the detective, the game's name and a way out.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeTitlePage(Node& parent);

}  // namespace mirelune
