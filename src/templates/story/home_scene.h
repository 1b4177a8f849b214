// The home screen: Mirelune by night under the game's title, with Play and the settings.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeHomeScene(Node& parent);

}  // namespace mirelune
