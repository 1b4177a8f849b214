// The framework's own dialogs: the busy overlay, the titled busy dialog, the error message and
// the general notice.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeLoadingPanel(Node& parent);
Node& MakeLevelTransitionDialog(Node& parent);
Node& MakeErrorMsgDialog(Node& parent);
Node& MakeGeneralDialog(Node& parent);

}  // namespace mirelune
