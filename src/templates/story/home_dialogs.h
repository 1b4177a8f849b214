// The dialogs of the home screen: settings, leaving the game, and the invitation to notifications.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeSettingDialog(Node& parent);
Node& MakeQuitDialog(Node& parent);
Node& MakeNotificationGuideGiftDialog(Node& parent);

}  // namespace mirelune
