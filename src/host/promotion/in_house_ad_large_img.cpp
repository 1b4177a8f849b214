/*
 * Draws one offer if the rule book allows it and starts fetching its poster, so that the dialog
 * can later read the picture from the local file.
 */
#include "host/promotion/in_house_ad_large_img.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "host/ports.h"

namespace mirelune {

bool InHouseAdLargeImg::preload() {
  const PromotionRulesPort* rules = Plugged<PromotionRulesPort>();
  if (!rules || !rules->IsShowInHouseAdInFinal()) return false;
  const std::optional<TransferFlowAd> offers = TransferFlowAd::FromHost();
  if (!offers) return false;
  adContent = randomAdContent(offers->offers);
  if (!adContent) return false;

  download = std::make_unique<DownloadManager>();
  // The callback writes through `this`, so the object must stay at its address while the download
  // runs.
  download->DownloadFile(adContent->imgUrl, [this](bool downloadedNow) {
    isLocalFileDownloaded = true;
    isDownloadCurrently = downloadedNow;
  });
  return true;
}

std::string InHouseAdLargeImg::GetImageUrl() const {
  return fmt::format("file://{0}",
                     DownloadManager::GetLocalFile(adContent ? adContent->imgUrl : ""));
}

}  // namespace mirelune
