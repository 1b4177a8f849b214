// The bar of a chapter's stars, for the score mode's result page, the level list and the score
// mode's chapter dialog.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

class ChapterProgressBar;

// With `isAutoSet` the bar shows the chapter's stars as soon as it is given its chapter.
ChapterProgressBar& ChapterBar(Node& parent, float width, bool isAutoSet);

}  // namespace mirelune
