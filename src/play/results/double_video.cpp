/*
 * Carries a result page through one double video and a final offer. HearDoubleVideo subscribes the
 * page to the video's three messages; on the reward the page calls OweDoubleVideoGift, and later
 * settles that debt with either GiveDoubleVideoGift or PayDoubleVideoGift. The returned gift is
 * how a drawn spin prize travels from one step to the next, so the page must keep it until then.
 */
#include "play/results/double_video.h"

#include <string>
#include <utility>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "play/ports.h"

namespace mirelune {

void HearDoubleVideo(Component& owner, Action onLoaded, Action onRewarded, Action onClosed) {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::DOUBLE_VIDEO_REWARDED, owner,
      [onRewarded = std::move(onRewarded)](const AppEvent<std::string>&) { onRewarded(); });
  bus.AddEventListener<AppEvent<>>(
      EventName::DOUBLE_VIDEO_LOADED, owner,
      [onLoaded = std::move(onLoaded)](const AppEvent<>&) { onLoaded(); });
  bus.AddEventListener<AppEvent<>>(
      EventName::DOUBLE_VIDEO_CLOSED, owner,
      [onClosed = std::move(onClosed)](const AppEvent<>&) { onClosed(); });
}

void StopHearingDoubleVideo(const Component& owner) {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  // The event types repeat those used to subscribe: the reward message carries a string, the other
  // two carry nothing.
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::DOUBLE_VIDEO_REWARDED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_LOADED, owner);
  bus.RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_CLOSED, owner);
}

DoubleVideoGift OweDoubleVideoGift(GiftType type) {
  DoubleVideoGift gift{.type = type};
  if (type == GiftType::SpinReward) {
    gift.prize = SpinRewardDialog::OweDrawnPrize();
  } else {
    // The sum is not kept in the gift. Giving and paying ask RewardManager again, so its answer
    // has to stay the same until the debt is settled.
    WalletManager::Instance().OweCoins(RewardManager::GetLevelFinishVideoRewardCoins());
  }
  return gift;
}

void GiveDoubleVideoGift(const DoubleVideoGift& gift, Vec2 from) {
  if (gift.type == GiftType::Coin) {
    return AddCoinsAnimation::FlyOwedCoins(RewardManager::GetLevelFinishVideoRewardCoins(), from);
  }
  SpinRewardDialogContext spin;
  // Hands over the prize already drawn, so the dialog need not draw another.
  spin.OwedPrize = gift.prize;
  DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, spin);
}

void PayDoubleVideoGift(const DoubleVideoGift& gift) {
  if (gift.type == GiftType::Coin) {
    return WalletManager::Instance().PayOwedCoins(RewardManager::GetLevelFinishVideoRewardCoins());
  }
  SpinRewardDialog::PayOwedPrize(gift.prize);
}

bool ShowFinalOfferOnce(bool& shown, bool wanted) {
  Promotions* offers = Plugged<Promotions>();
  if (shown || !wanted || !offers || !offers->IsFinalOfferLoaded()) return false;
  offers->ShowFinalOffer();
  // Set only after a real showing, so a call that found the offer not yet loaded can be repeated
  // later.
  shown = true;
  return true;
}

}  // namespace mirelune
