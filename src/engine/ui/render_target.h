// Off-screen drawing: a node and all below it drawn into a picture of its own and read back.
#pragma once

#include "engine/picture/bitmap.h"
#include "engine/scene/node.h"

namespace mirelune {

// The node's screen box fills the picture; the rest of the stage is left out, and so are the
// clips and fades of the node's ancestors. A node that is hidden is drawn all the same. Where
// nothing is drawn the picture stays transparent. Needs the screen, which it opens.
Bitmap DrawToBitmap(Node& node, int width, int height);

}  // namespace mirelune
