// The tutorial overlay with its hand, the shield that stops taps, and the tip line.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeTutorialPanel(Node& parent);
Node& MakeTutorialShield(Node& parent);
Node& MakeTipController(Node& parent);
Node& MakeTip(Node& parent);

}  // namespace mirelune
