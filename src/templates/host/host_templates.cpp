/*
 * Enters the host bridge's builders in the template registry under their content paths, and adds
 * samples, small functions that bring up its dialogs and a rewarded video on demand. The receivers
 * share one builder, which names the node after the component's own constant. Registering a sample
 * only stores its function, so nothing opens until it is called.
 */
#include "templates/host/host_templates.h"

#include "engine/data/files.h"
#include "engine/draw/content.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"
#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog_util.h"
#include "host/feedback/feedback_dialog.h"
#include "host/links/deep_link.h"
#include "host/links/gift_code_monitor.h"
#include "host/platform_utils.h"
#include "host/promotion/float_video_ad.h"
#include "host/promotion/in_house_ad_dialog.h"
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
  // Without a living monitor there is nothing to ask, and the sample does nothing.
  if (GiftCodeMonitor* monitor = GiftCodeMonitor::Instance()) monitor->ShowGiftRewardDialog();
}

// The picture offer of the built-in sample offers, with a poster cut from the home backdrop.
void SampleInHouseAd() {
  auto offer = std::make_shared<InHouseAdLargeImg>();
  const std::optional<TransferFlowAd> offers = TransferFlowAd::Parse(FloatVideoAd::GetTestAds());
  if (!offers || offers->offers.empty()) return;
  offer->adContent = offers->offers.front();
  // The poster goes to the local path that belongs to the offer's picture address. A file already
  // there is left alone; if the backdrop cannot be read or decoded, nothing is written.
  const std::string poster = DownloadManager::GetLocalFile(offer->adContent->imgUrl);
  if (!FileExists(poster)) {
    const auto backdrop = ReadFile(Content::Current().FilePath("HomeBackdrop.jpg"));
    const auto picture = backdrop ? DecodePicture(*backdrop) : std::nullopt;
    // The cut is 860 by 1290, the size of the picture window in MakeInHouseAdDialog, so it fits
    // unstretched.
    if (picture) WriteFileDurably(poster, EncodeJpeg(CentreCut(*picture, 860, 1290), 90));
  }
  // No download runs for the sample, so the mark is set by hand before the dialog gets the offer.
  offer->isLocalFileDownloaded = true;
  InHouseAdDialog::ShowAd(std::move(offer));
}

// A video of the hint placement, loaded and shown at once.
void SampleRewardedVideo() {
  // Loading comes first, as the next line asks for this same placement's video at once.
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
  // The four receiver paths also stand in the list in MakeDontDestroyLoader, so a changed path has
  // to change in both places.
  templates.Add("Prefabs/AndroidAdBridge", MakeAndroidAdBridge);
  templates.Add("Prefabs/GiftCodeMonitor", MakeGiftCodeMonitor);
  templates.Add("Prefabs/AppStartBridge", MakeAppStartBridge);
  templates.Add("Prefabs/DeepLink", MakeDeepLink);
  templates.Add("Dialogs/GiftCodeRewardDialog", MakeGiftCodeRewardDialog);
  templates.Add("Dialogs/FeedbackDialog", MakeFeedbackDialog);
  templates.Add("Dialogs/RateUsDialog", MakeRateUsDialog);
  templates.Add(std::string("Dialogs/") + InHouseAdDialog::TemplateName, MakeInHouseAdDialog);
  templates.Add(FloatVideoAd::TemplatePath, MakeFloatVideoAd);

  Samples& samples = Samples::Current();
  samples.Add("GiftCodeRewardDialog", SampleGiftCode);
  samples.Add("FeedbackDialog", [] {
    DialogUtil::ShowDialogWithContext("FeedbackDialog", FeedbackDialogContext("12"));
  });
  samples.Add("RateUsDialog", [] { DialogUtil::ShowDialog("RateUsDialog"); });
  samples.Add("RewardedVideo", SampleRewardedVideo);
  samples.Add(InHouseAdDialog::TemplateName, SampleInHouseAd);
}

}  // namespace mirelune
