// The home screen: Mirelune by night under the game's title, with Play and the settings.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeHomeScene(Node& parent);
// The home screen's own art, which is decoded while the screen is on its way.
std::vector<std::string> HomeScenePictures();

}  // namespace mirelune
