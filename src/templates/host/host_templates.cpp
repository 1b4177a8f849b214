#include "templates/host/host_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog_util.h"
#include "host/feedback/feedback_dialog.h"
#include "host/links/deep_link.h"
#include "host/links/gift_code_monitor.h"
#include "host/platform_utils.h"
#include "host/videos/android_ad_bridge.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {
namespace {

// Each receiver's node carries the name that the host addresses.
template <class Receiver>
Node& MakeReceiver(Node& parent) {
  Node& node = parent.AddChild(Receiver::ReceiverName);
  node.Add<Receiver>();
  return node;
}

// The box as it waits for the host's answer.
void SampleGiftCode() {
  if (GiftCodeMonitor* monitor = GiftCodeMonitor::Instance()) monitor->ShowGiftRewardDialog();
}

// A video of the hint placement, loaded and shown at once.
void SampleRewardedVideo() {
  AppRewardAd::Hint().LoadAd();
  VideoController::Instance().TryLookVideo(&AppRewardAd::Hint());
}

}  // namespace

Node& MakeAndroidAdBridge(Node& parent) { return MakeReceiver<AndroidAdBridge>(parent); }
Node& MakeAppStartBridge(Node& parent) { return MakeReceiver<AppStartBridge>(parent); }
Node& MakeGiftCodeMonitor(Node& parent) { return MakeReceiver<GiftCodeMonitor>(parent); }
Node& MakeDeepLink(Node& parent) { return MakeReceiver<DeepLink>(parent); }

void RegisterHostTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Prefabs/AndroidAdBridge", MakeAndroidAdBridge);
  templates.Add("Prefabs/GiftCodeMonitor", MakeGiftCodeMonitor);
  templates.Add("Prefabs/AppStartBridge", MakeAppStartBridge);
  templates.Add("Prefabs/DeepLink", MakeDeepLink);
  templates.Add("Dialogs/GiftCodeRewardDialog", MakeGiftCodeRewardDialog);
  templates.Add("Dialogs/FeedbackDialog", MakeFeedbackDialog);
  templates.Add("Dialogs/RateUsDialog", MakeRateUsDialog);

  Samples& samples = Samples::Current();
  samples.Add("GiftCodeRewardDialog", SampleGiftCode);
  samples.Add("FeedbackDialog", [] {
    DialogUtil::ShowDialogWithContext("FeedbackDialog", FeedbackDialogContext("12"));
  });
  samples.Add("RateUsDialog", [] { DialogUtil::ShowDialog("RateUsDialog"); });
  samples.Add("RewardedVideo", SampleRewardedVideo);
}

}  // namespace mirelune
