// How the lucky spin and the reward dialogs are put together.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeSpinRewardDialog(Node& parent);
Node& MakeSpinRewardItem(Node& parent);
Node& MakeRewardDialog(Node& parent);
Node& MakeGiftRemindDialog(Node& parent);
Node& MakeChapterRewardDialog(Node& parent);

}  // namespace mirelune
