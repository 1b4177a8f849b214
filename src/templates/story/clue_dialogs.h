// The templates of the clue's own dialogs: the clue that needs no puzzle.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeImportantClueDialog(Node& parent);

}  // namespace mirelune
