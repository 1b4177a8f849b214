// How the lives dialog and the score mode's offer of lives are put together.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeEnergyDialog(Node& parent);
Node& MakeBuyLiveDialog(Node& parent);

}  // namespace mirelune
