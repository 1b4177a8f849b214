// The templates of the clue's spark that flies to the bar and of the full-screen clue card.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeClueFireworks(Node& parent);
Node& MakeClueCollection(Node& parent);

}  // namespace mirelune
