// Makes the host bridge's receivers, dialogs and samples known under their content paths.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

void RegisterHostTemplates();

// The receivers that the host addresses, each a lasting object of the run.
Node& MakeAndroidAdBridge(Node& parent);
Node& MakeAppStartBridge(Node& parent);
Node& MakeGiftCodeMonitor(Node& parent);
Node& MakeDeepLink(Node& parent);

Node& MakeGiftCodeRewardDialog(Node& parent);
Node& MakeFeedbackDialog(Node& parent);
Node& MakeRateUsDialog(Node& parent);
Node& MakeInHouseAdDialog(Node& parent);
// The floating video offer's card.
Node& MakeFloatVideoAd(Node& parent);

}  // namespace mirelune
