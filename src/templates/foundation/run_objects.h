// The objects that live for the whole run, and the loader that makes them once.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeDontDestroyLoader(Node& parent);
Node& MakeTransitionHelper(Node& parent);
Node& MakeSoundManager(Node& parent);
Node& MakeSyncTime(Node& parent);
Node& MakeCountDownCenter(Node& parent);
Node& MakeWebImageDownloadManager(Node& parent);

}  // namespace mirelune
