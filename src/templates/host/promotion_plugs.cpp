/*
 * Connects the level code to the promotion classes by plugging in two port implementations. One
 * passes the questions of where offers may appear on to UserStrategy; the other keeps the floating
 * card and the final offer between calls. A card has to be created before it can be shown, and a
 * final offer prepared.
 */
#include "templates/host/promotion_plugs.h"

#include <memory>

#include "catalog/rewards/user_strategy.h"
#include "engine/core/services.h"
#include "host/ports.h"
#include "host/promotion/float_video_ad.h"
#include "host/promotion/in_house_ad_dialog.h"
#include "host/promotion/in_house_ad_large_img.h"
#include "play/ports.h"

namespace mirelune {
namespace {

class RuleBookPromotionRules final : public PromotionRulesPort {
 public:
  bool IsShowFloatAd() const override { return UserStrategy::IsShowFloatAd(); }
  bool IsShowInHouseAdInFinal() const override { return UserStrategy::IsShowInHouseAdInFinal(); }
};

// One level's offers: the card made at its start, and the picture offer prepared during it.
class HostPromotions final : public Promotions {
 public:
  bool CreateFloatingVideo(Node& container) override {
    card = FloatVideoAd::createObject(container);
    return card != nullptr;
  }

  bool ShowFloatingVideo(const std::vector<Node*>& anchors) override {
    FloatVideoAd* shown = card;
    if (!shown) return false;
    shown->ShowAtRandomPosition(anchors);
    return true;
  }

  void PrepareFinalOffer() override {
    finalOffer = std::make_shared<InHouseAdLargeImg>();
    // An offer whose preload refuses is dropped at once, so the two methods below then treat it as
    // never prepared.
    if (!finalOffer->preload()) finalOffer.reset();
  }

  bool IsFinalOfferLoaded() const override { return finalOffer && finalOffer->IsLoaded(); }

  void ShowFinalOffer() override {
    // The exchange empties finalOffer as the offer is handed over, so a second call shows nothing
    // until another is prepared.
    if (finalOffer) InHouseAdDialog::ShowAd(std::exchange(finalOffer, nullptr));
  }

 private:
  Ref<FloatVideoAd> card;
  std::shared_ptr<InHouseAdLargeImg> finalOffer;
};

}  // namespace

void PlugPromotions() {
  Plug<PromotionRulesPort>(std::make_shared<RuleBookPromotionRules>());
  // This one object keeps its state between levels: a final offer left unshown stays until the
  // next prepare replaces it.
  Plug<Promotions>(std::make_shared<HostPromotions>());
}

}  // namespace mirelune
