/*
 * Shows a drawn offer's poster in a dialog and reports its showing and its tap. ShowAd hands the
 * preloaded record over in the dialog's context; Show copies the offer from it, and OnStart loads
 * the poster from the local file cache. Everything tolerates a missing record or offer, in which
 * case the dialog opens without a picture or reports.
 */
#include "host/promotion/in_house_ad_dialog.h"

#include "engine/core/tasks.h"
#include "engine/scene/node.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/net/download_manager.h"
#include "foundation/sound/sound_manager.h"
#include "host/analytics/analytic_helper.h"
#include "host/platform_utils.h"

namespace mirelune {

void InHouseAdDialog::ShowAd(std::shared_ptr<InHouseAdLargeImg> inHouseAdLargeImg) {
  InHouseAdDialogContext context;
  context.InHouseAdLargeImg = std::move(inHouseAdLargeImg);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void InHouseAdDialog::Show() {
  Dialog::Show(nullptr, ShowDelay);
  // The offer is copied out of the record, so the tap handler and the picture callback do not
  // depend on the record.
  if (const auto& record = dialogContext.InHouseAdLargeImg) adContent = record->adContent;
  if (!adContent) return;
  PlatformUtils::ReportEvent(L_CATE, L_SHOW, adContent->ReportLabel());
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_all_level_recomm_show_" +
                                            std::to_string(adContent->appId));
}

void InHouseAdDialog::OnStart() {
  const auto& record = dialogContext.InHouseAdLargeImg;
  if (!record) return;
  LoadLocalPicture(*this, record->GetImageUrl(), [this](std::shared_ptr<Texture> picture) {
    // A kept poster that is no picture would show blank at every later offer: it goes, and the
    // next offer downloads it anew.
    if (!picture && adContent) DownloadManager::RemoveLocalFile(adContent->imgUrl);
    if (!picture || !largeImg) return;
    Sprite sprite;
    // The size must be read before the next line moves the picture away and leaves the pointer
    // null.
    sprite.region = {{}, picture->Size()};
    sprite.texture = std::move(picture);
    largeImg->sprite = std::move(sprite);
    largeImg->color = Color::White();
  });
}

void InHouseAdDialog::OnPlayBtnClick() {
  SoundManager::ClickSound();
  if (!adContent) return;
  PlatformUtils::OpenInMarket(adContent->link);
  PlatformUtils::ReportEvent(L_CATE, L_CLICK, adContent->ReportLabel());
  PlatformUtils::TrackTrVideoAdClickLog(std::to_string(adContent->appId), adContent->pkg, L_CATE,
                                        std::to_string(adContent->id));
  // The dialog stays for one second after the store is asked to open, then closes itself.
  Tasks::After(*this, CloseDelay, [this] { Close(); });
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_all_level_recomm_click_" +
                                            std::to_string(adContent->appId));
}

}  // namespace mirelune
