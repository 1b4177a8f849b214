/*
 * Stands in for interstitials by running the caller's action at once or by answering false, and
 * passes the retry counts to the pacing port if one is plugged in.
 */
#include "host/videos/interstitial_ads.h"

#include "engine/core/services.h"
#include "host/ports.h"

namespace mirelune {

void AdHelper::ShowInterstialAd(const Action& action, const Component*, const std::string&) {
  Run(action);
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  const int displayLevel = catalogue ? catalogue->GetDisplayLevel() : 1;
  // Levels 10, 20 and 30 go on; level 1, used without a catalogue, does not.
  if (displayLevel % 10 != 0) return;
  if (AdPacingPort* pacing = Plugged<AdPacingPort>()) pacing->ResetRetryCountForAd();
}

bool AdHelper::ShowOnLineInterstitialAd(bool, const Action&, const Component*, const std::string&) {
  if (AdPacingPort* pacing = Plugged<AdPacingPort>()) pacing->AddRetryCountForOnlineInterstialAd();
  return false;
}

}  // namespace mirelune
