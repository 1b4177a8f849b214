/*
 * Drives the views through which the player sees and gains hearts, while WalletManager holds the
 * balances behind them. The lives dialog paints its labels on Show and again on each
 * EnergyChangeEvent, and grants hearts by a refill or a rewarded video. A video passes through
 * three bus events: loaded ends the loading look, rewarded records the hearts as owed, and closed
 * pays them and enters the current level. In score mode another dialog sells rows of hearts for
 * coins. The countdown label follows the wallet's events. Listeners added when a view starts are
 * removed again in its OnDestroy.
 */
#include "catalog/wallet/energy_dialog.h"

#include <fmt/core.h>

#include <utility>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"
#include "host/videos/app_reward_ad.h"
#include "host/videos/rewarded_video_button.h"

namespace mirelune {
namespace {

// Holds 1 once the free row has been claimed: LiveItem::OnBuyClick writes it, and
// BuyLiveDialog::Show reads it to drop the row at the next opening.
constexpr const char* FreeLiveKey = "is_claim_free_live";
constexpr const char* UnlimitedText = "You have unlimited lives";
constexpr const char* FullText = "LIVES ARE FULL";

void SetShown(Node* node, bool on) {
  if (node) node->SetActive(on);
}
// Switches the owning node, so whatever else sits on that node is shown or hidden with the
// component. A null component is skipped.
void SetShown(const Component* component, bool on) {
  if (component) component->Owner().SetActive(on);
}

AppEventDispatcher& Bus() { return Reg::Current().EventDispatcher; }

}  // namespace

void EnergyDialog::ShowDialog() {
  if (TestHelper::ShouldScoreMode()) return BuyLiveDialog::ShowDialog();
  DialogUtil::ShowDialog(Name);
}

void EnergyDialog::Show() {
  Dialog<>::Show();
  videoTxt->text = "+1";
  // The normal panel is hidden but still filled below, so its labels and buttons keep in step with
  // the wallet behind the unlimited view.
  SetShown(normalPanel, false);
  SetShown(unlimitePanel, true);
  SetShown(countDownText, false);
  descText->text = UnlimitedText;

  Bus().AddEventListener<AppEvent<std::string>>(
      EventName::RELIVE_VIDEO_REWARDED, *this,
      [this](const AppEvent<std::string>&) { OnVideoRewarded(); });
  Bus().AddEventListener<AppEvent<>>(EventName::RELIVE_VIDEO_LOADED, *this,
                                     [this](const AppEvent<>&) { adButton->ShowLoading(false); });
  Bus().AddEventListener<AppEvent<>>(EventName::RELIVE_VIDEO_CLOSED, *this,
                                     [this](const AppEvent<>&) { OnVideoClosed(); });
  GameEvents::Current().EnergyChangeEvent.Add(*this, &EnergyDialog::UpdateEnergyCount);
  // Comes after the listeners are in place, so that a RELIVE_VIDEO_LOADED raised straight away
  // still ends the loading look.
  ShowAdLoading();

  const int hearts = WalletManager::Instance().Hearts();
  FirebaseAnalyticsUtil::recordUserBehavior(hearts == 0 ? "Live_empty_show" : "Live_status_show");

  // A missing key counts as 1, so a new player starts with the free refill; OnRefillClicked stores
  // 0 when it is taken. While it is on offer, the free label replaces the price and the video
  // button stays hidden.
  isFirstTimeFillUp = CPlayerPrefs::GetInt(PrefKeys::LIVES_FILL_UP_FIRST_TIME, 1) == 1;
  SetShown(fillFreeText, isFirstTimeFillUp);
  SetShown(fillCostText, !isFirstTimeFillUp);
  SetShown(fillCoinsImg, !isFirstTimeFillUp);
  SetShown(videoButton, !isFirstTimeFillUp);
  // The event reports changes only, so the first values are painted here. It must follow the
  // visibility lines above: with full hearts it hides the video button they may just have shown.
  UpdateEnergyCount(hearts);
}

void EnergyDialog::ShowAdLoading() {
  AppRewardAd& relive = AppRewardAd::Relive();
  const bool loaded = VideoController::Instance().IsLoaded(&relive);
  adButton->ShowLoading(!loaded);
  if (!loaded) VideoController::Instance().LoadAd(&relive);
}

// Serves both the first paint and every later heart change. With 2 hearts of 5, missing is 3, so
// the refill label reads "+3" and the price is 3 * 200 = 600.
void EnergyDialog::UpdateEnergyCount(int energy) {
  const WalletManager& wallet = WalletManager::Instance();
  const int missing = wallet.MaxHeartCount() - wallet.Hearts();
  energyText->text = std::to_string(energy);
  fillCountText->text = fmt::format("+{}", missing);
  fillCostText->text = std::to_string(missing * WalletManager::EnergyCost);
  if (energy < wallet.MaxHeartCount()) return;
  tipText->text = FullText;
  SetShown(coinButton, false);
  SetShown(videoButton, false);
  SetShown(closeButton, true);
  // The lives view loses the room of the buttons it no longer shows.
  normalPanelBg->sizeDelta.y -= FullPanelShrink;
  normalPanelBg->anchoredPosition.y += FullPanelShrink / 2;
  normalPanel->anchoredPosition.y -= FullPanelShrink / 2;
}

void EnergyDialog::OnRefillClicked() {
  WalletManager& wallet = WalletManager::Instance();
  if (wallet.IsHeartsFull()) return;
  if (isFirstTimeFillUp) {
    // Stored before the refill because RefillHearts ends in a save, which then covers the used-up
    // offer as well as the hearts.
    CPlayerPrefs::SetInt(PrefKeys::LIVES_FILL_UP_FIRST_TIME, 0);
    wallet.RefillHearts();
    return;
  }
  const int cost = (wallet.MaxHeartCount() - wallet.Hearts()) * WalletManager::EnergyCost;
  // ConsumeCoins subtracts whatever it is given without looking at the balance, so whether the
  // player can pay has to be settled here.
  if (wallet.Coins() < cost) return;
  wallet.ConsumeCoins(cost);
  wallet.RefillHearts();
  PlatformUtils::ReportEvent("spent_coin", "refill_lives", std::to_string(cost));
  FirebaseAnalyticsUtil::recordUserBehavior("Live_empty_cost_1000");
}

void EnergyDialog::OnVideoAdClicked() {
  AppRewardAd& relive = AppRewardAd::Relive();
  if (isClickVideoBtn || !VideoController::Instance().IsLoaded(&relive)) return;
  // Raised before the video starts, since OnVideoRewarded ignores a reward that arrives while the
  // flag is down. It also blocks a second tap until OnVideoClosed lowers it.
  isClickVideoBtn = true;
  VideoController::Instance().TryLookVideo(&relive);
  FirebaseAnalyticsUtil::recordUserBehavior("Live_empty_btn_click");
}

// The hearts are owed the moment the reward arrives, so that no kill before the video closes can
// lose them; only the video this dialog started pays them, once.
void EnergyDialog::OnVideoRewarded() {
  if (!isClickVideoBtn || isRewarded) return;
  isRewarded = true;
  WalletManager::Instance().OweHearts(videoRewardHeart);
}

// Also runs when no reward was earned; then it only frees the button for another try and asks for
// the next ad.
void EnergyDialog::OnVideoClosed() {
  // The flag goes down before the hearts are paid and the scene changes, so a following OnDestroy
  // cannot pay the same reward again.
  if (std::exchange(isRewarded, false)) {
    WalletManager::Instance().PayOwedHearts(videoRewardHeart);
    const LevelManager& catalogue = LevelManager::Instance();
    SceneNavigator::GotoLevel(catalogue.CurrentChapter(), catalogue.CurrentLevel());
    Close();
  }
  isClickVideoBtn = false;
  ShowAdLoading();
}

void EnergyDialog::OnCloseClicked() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior(
      WalletManager::Instance().Hearts() == 0 ? "Live_empty_close" : "Live_status_close");
}

void EnergyDialog::OnDestroy() {
  // Covers a dialog destroyed after the reward but before the close event.
  if (std::exchange(isRewarded, false)) WalletManager::Instance().PayOwedHearts(videoRewardHeart);
  Bus().RemoveEventListener<AppEvent<std::string>>(EventName::RELIVE_VIDEO_REWARDED, *this);
  Bus().RemoveEventListener<AppEvent<>>(EventName::RELIVE_VIDEO_LOADED, *this);
  Bus().RemoveEventListener<AppEvent<>>(EventName::RELIVE_VIDEO_CLOSED, *this);
  GameEvents::Current().EnergyChangeEvent.Remove(*this);
}

void BuyLiveDialog::ShowDialog() { DialogUtil::ShowDialog(Name); }

void BuyLiveDialog::Show() {
  Dialog<>::Show();
  // Rows and tables pair up by index, and the loop ends with the shorter of the two. Index 0 is
  // the free row, 5 hearts for 0 coins; the paid rows each come to 150 coins a heart, such as 750
  // / 5.
  for (std::size_t i = 0; i < liveItems.size() && i < std::size(liveConfig); ++i) {
    if (!liveItems[i]) continue;
    liveItems[i]->Setup(liveConfig[i], priceConfig[i], [this] { RemoveFreeItem(true); });
  }
  if (CPlayerPrefs::HasKey(FreeLiveKey) && CPlayerPrefs::GetInt(FreeLiveKey) == 1) {
    RemoveFreeItem(false);
  }
}

// The free row folds away, and the panel, which fits its rows, shrinks with it.
void BuyLiveDialog::RemoveFreeItem(bool isHasAnim) {
  if (liveItems.empty() || !liveItems[0]) return;
  Node& row = liveItems[0]->Owner();
  if (!row.IsActive()) return;
  if (!isHasAnim) return row.SetActive(false);
  Sequence& fold = NewSequence(row);
  // Joined to the scale below, so height and content shrink together; the row stays active until
  // both are done.
  fold.Append(DoSizeDelta(row, {row.sizeDelta.x, 0}, RemoveSeconds));
  fold.Join(DoScaleY(row, 0, RemoveSeconds));
  fold.SetRealtime().OnComplete([&row] { row.SetActive(false); });
}

void LiveItem::Setup(int lives, int cost, Action removeFree) {
  live = lives;
  price = cost;
  removeFreeCallback = std::move(removeFree);
  liveTxt->text = "+" + std::to_string(live);
  priceTxt->text = price == 0 ? "FREE" : std::to_string(price);
}

void LiveItem::OnBuyClick() {
  WalletManager& wallet = WalletManager::Instance();
  if (wallet.Coins() < price) return;
  if (price == 0) {
    // The free row is granted once, even to a second tap while it folds away.
    if (CPlayerPrefs::GetInt(FreeLiveKey) == 1) return;
    // The claim is saved before the hearts are granted, so quitting during the fold cannot make
    // the row free again.
    CPlayerPrefs::SetInt(FreeLiveKey, 1);
    CPlayerPrefs::Save();
    Run(removeFreeCallback);
  }
  AddCoinsAnimation::AddHearts(live, heartImg->WorldPosition(), true);
  wallet.ConsumeCoins(price);
}

void EnergyCountDown::OnStart() {
  GameEvents::Current().EnergyChangeEvent.Add(*this, &EnergyCountDown::OnHearts);
  GameEvents::Current().EnergyCountDownChangeEvent.Add(*this, &EnergyCountDown::OnSeconds);
  // The events tell of changes only, so a wallet that is already full at the start is checked once
  // by hand.
  OnHearts(WalletManager::Instance().Hearts());
}

void EnergyCountDown::OnDestroy() {
  GameEvents::Current().EnergyChangeEvent.Remove(*this);
  GameEvents::Current().EnergyCountDownChangeEvent.Remove(*this);
}

// Asks the wallet instead of using the number passed in; SetHearts stores the count before it
// raises the event, so the answer is current.
void EnergyCountDown::OnHearts(int) {
  if (WalletManager::Instance().IsHeartsFull()) text->text.clear();
}

void EnergyCountDown::OnSeconds(int seconds) {
  // 75 seconds gives "NEXT IN 01:15". Minutes are not split into hours, so a full score mode
  // period reads 30:00.
  text->text = seconds <= 0 ? "" : fmt::format("NEXT IN {:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace mirelune
