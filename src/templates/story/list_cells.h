// The cells of the chapter and level lists, and the dialog that shows a newly opened chapter.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeChapterCell(Node& parent);
Node& MakeLevelCell(Node& parent);
Node& MakeUnlockChapterDialog(Node& parent);

}  // namespace mirelune
