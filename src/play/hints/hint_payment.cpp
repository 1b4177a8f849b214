/*
 * Decides how a hint is paid for and reports the outcome as a HintPaid or HintVideoOffer value. In
 * both modes a free hint goes first; after it, coin mode charges the wallet, while video mode
 * grants the hint on a loaded video without showing it here. The only memory of a play is the
 * caller's immediateHint flag, so the same variable has to be handed in throughout.
 */
#include "play/hints/hint_payment.h"

#include "catalog/rewards/reward_manager.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/sound/sound_manager.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {

void HintPayment::OweVideoCoins() {
  WalletManager::Instance().OweCoins(RewardManager::GetShopVideoCoins());
}

void HintPayment::ShowVideoCoins() {
  RewardDialog::ShowOwedReward(RewardManager::GetShopVideoCoins());
}

void HintPayment::PayVideoCoins() {
  WalletManager::Instance().PayOwedCoins(RewardManager::GetShopVideoCoins());
}

HintPaid HintPayment::InCoinMode() {
  if (UserStrategy::GetFreeHint() >= 1) {
    UserStrategy::CosumeFreeHint();
    return HintPaid::Free;
  }
  WalletManager& wallet = WalletManager::Instance();
  // Exactly 100 coins is enough; 99 returns None before the sound and the charge.
  if (wallet.Coins() < HintCoins) return HintPaid::None;
  SoundManager::HintSound();
  wallet.ConsumeCoins(HintCoins);
  return HintPaid::Coins;
}

HintPaid HintPayment::InVideoMode(bool& immediateHint) {
  // Both grants below set this flag, so later calls in the play neither spend another free hint
  // nor need a video.
  if (immediateHint) return HintPaid::Free;
  if (UserStrategy::GetFreeHint() >= 1) {
    immediateHint = true;
    UserStrategy::CosumeFreeHint();
    return HintPaid::Free;
  }
  if (AppRewardAd::Hint().IsLoadedWhenShow()) {
    immediateHint = true;
    return HintPaid::OnCredit;
  }
  PlatformUtils::ShowToast(AdsUnavailable);
  AppRewardAd::Hint().LoadAd();
  return HintPaid::None;
}

HintVideoOffer HintPayment::OfferVideo() {
  if (!AppRewardAd::Hint().IsLoadedWhenShow()) {
    PlatformUtils::ShowToast(AdsUnavailable);
    AppRewardAd::Hint().LoadAd();
    return HintVideoOffer::Unavailable;
  }
  if (ConfigController::ShouldShowGetCoinsDialog()) {
    DialogUtil::ShowDialog("GetCoinsDialog");
    return HintVideoOffer::Dialog;
  }
  AppRewardAd::Hint().ShowAd();
  return HintVideoOffer::Shown;
}

// None leaves the switch by its break, so the prefix "Online_" then gives "Online_hint_adunfill".
std::string HintPayment::EventName(const std::string& prefix, HintPaid paid) {
  switch (paid) {
    case HintPaid::Free:
      return prefix + "hint_free";
    case HintPaid::Coins:
      return prefix + "hint_coin";
    case HintPaid::OnCredit:
      return prefix + "hint_adfill";
    case HintPaid::None:
      break;
  }
  return prefix + "hint_adunfill";
}

}  // namespace mirelune
