// The base of the three kinds of picture that a story question level is played on: it holds the
// rectangles of the picture's choices, or of its items to find, as the level's template lays them.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mirelune {

class LevelArea : public Component {
 public:
  WiredList<Node> choices{"choices"};
};

}  // namespace mirelune
