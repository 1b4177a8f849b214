/*
 * Runs the lucky spin and the reward dialogs around it. A run first draws its prize and, for coins
 * or counted hearts, has the wallet owe it; then a highlight moves round the ring of cells until
 * it stops there, and after a short delay the prize is given. The flag prizeDue ties these steps
 * together: Draw sets it, GivePrize clears it, and GetReward, Close and OnDestroy test it, so that
 * whichever comes first gives the prize and the others do not. The spin holds the game's time at 0
 * while it is open, so its steps, timers and tweens run on real time.
 */
#include "catalog/rewards/spin_reward_dialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/collection_helper.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/platform_utils.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {
namespace {

constexpr float BlinkSeconds = 0.4f;

void SetShown(const Component* component, bool on) {
  if (component) component->Owner().SetActive(on);
}

double RealNow() { return Time::Now(TimeKind::Real); }

AppEventDispatcher& Bus() { return Reg::Current().EventDispatcher; }

bool CanShowDouble() { return VideoController::Instance().IsLoaded(&AppRewardAd::Double()); }

// The weight is left out, since the same prize may have had another one when it was drawn: heart
// weights, for example, turn to 0 while hearts are infinite.
bool SamePrize(const SpinRewardItemValue& a, const SpinRewardItemValue& b) {
  return a.itemType == b.itemType && a.itemValue == b.itemValue;
}

// The walk over the prizes by weight, skipping the empty centre; the first when it ends without
// one. Prizes of weight 0 are never drawn.
int DrawByWeight(const std::vector<SpinRewardItemValue>& values) {
  float sum = 0;
  for (const SpinRewardItemValue& value : values) sum += value.chance;
  float r = Rng().Range(0.f, sum);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    if (values[i].itemType == SpinRewardItemType::Empty) continue;
    // With weights 10, 33 and 5 and r = 20, the first cell leaves 10, which is below 33, so index
    // 1 is drawn. The strict comparison keeps a weight of 0 from matching even when r is 0.
    if (r < values[i].chance) return i;
    r -= values[i].chance;
  }
  return 0;
}

// Coins and hearts are owed from the draw on, so that no quit or kill before the highlight reaches
// them can lose them; the timed life is granted only when it is given.
void Owe(const SpinRewardItemValue& prize) {
  WalletManager& wallet = WalletManager::Instance();
  if (prize.itemType == SpinRewardItemType::Coin) {
    wallet.OweCoins(prize.itemValue);
  } else if (prize.itemType == SpinRewardItemType::Heart && prize.itemValue > 0) {
    // InfiniteLife is -1, so it fails the test above and is not owed.
    wallet.OweHearts(prize.itemValue);
  }
}

}  // namespace

// Draws a prize without a dialog. The result belongs in the context's OwedPrize, where the first
// run takes it up; the wallet may owe it already, so it must be passed on or paid, not dropped.
SpinRewardItemValue SpinRewardDialog::OweDrawnPrize() {
  const std::vector<SpinRewardItemValue> prizes = RewardManager::GetSpinRewardItemList();
  const SpinRewardItemValue prize = prizes[DrawByWeight(prizes)];
  Owe(prize);
  return prize;
}

// Settles what Owe recorded, without any effect. The timed life was never owed and is granted here
// directly; Random and Empty pay nothing.
void SpinRewardDialog::PayOwedPrize(const SpinRewardItemValue& prize) {
  WalletManager& wallet = WalletManager::Instance();
  if (prize.itemType == SpinRewardItemType::Coin) {
    wallet.PayOwedCoins(prize.itemValue);
  } else if (prize.itemType != SpinRewardItemType::Heart) {
  } else if (prize.itemValue == SpinRewardItemValue::InfiniteLife) {
    UserStrategy::AddInfiniteLifeEndTime();
  } else if (prize.itemValue > 0) {
    wallet.PayOwedHearts(prize.itemValue);
  }
}

void SpinRewardItem::SetItemValue(const SpinRewardItemValue& value) {
  itemValue = value;
  // Hidden first for every type; only Random shows it again.
  SetShown(questionMarkImage, false);
  switch (value.itemType) {
    case SpinRewardItemType::Coin:
      SetShown(itemImage, true);
      itemText->text = fmt::format("+{}", value.itemValue);
      SetShown(itemText, true);
      break;
    case SpinRewardItemType::Heart: {
      SetShown(itemImage, false);
      SetShown(itemText, false);
      SetShown(heart, true);
      // For InfiniteLife, heartInfinity and heartTimeText take the place of heartNum, whose text
      // of -1 stays hidden.
      const bool infinite = value.itemValue == SpinRewardItemValue::InfiniteLife;
      SetShown(heartTimeText, infinite);
      SetShown(heartInfinity, infinite);
      heartNum->text = std::to_string(value.itemValue);
      SetShown(heartNum, !infinite);
      break;
    }
    case SpinRewardItemType::Random:
      SetShown(itemImage, false);
      SetShown(itemText, false);
      SetShown(questionMarkImage, true);
      break;
    case SpinRewardItemType::Empty:
      itemBg->color.a = 0;
      SetShown(itemImage, false);
      SetShown(itemText, false);
      SetShown(selectImg, false);
      SetShown(highlightImg, false);
      SetShown(shinningImg, false);
      break;
  }
}

void SpinRewardItem::SetHilightShowing(bool on) {
  itemBg->sprite = on ? selectedBg : defaultBg;
  SetShown(selectImg, on);
}

// Blinks, 0.4 s off and 0.4 s on, until Reset kills the sequence. It must run on real time, as the
// dialog holds the time scale at 0.
void SpinRewardItem::SetSelected() {
  Sequence& blink = NewSequence(*this);
  blink.AppendInterval(BlinkSeconds);
  blink.AppendCallback([this] { SetShown(highlightImg, true); });
  blink.AppendInterval(BlinkSeconds);
  blink.AppendCallback([this] { SetShown(highlightImg, false); });
  blink.SetLoops(Tween::Forever).SetRealtime();
  selectedAnim = blink;
}

void SpinRewardItem::Reset() {
  // The blink is killed before the image is hidden, or its next callback would show the image
  // again.
  if (Tween* blink = selectedAnim) blink->Kill();
  selectedAnim = nullptr;
  SetShown(highlightImg, false);
}

void SpinRewardDialog::Show() {
  Dialog<>::Show();
  itemValues = RewardManager::GetSpinRewardItemList();
  CollectionHelper::Shuffle(itemValues);
  // The centre goes in after the shuffle, so it stays at index 4 while the prizes change places
  // around it. The loop below fills items in the same order, so one index serves both lists.
  itemValues.insert(itemValues.begin() + CenterIndex, {SpinRewardItemType::Empty, 0, 0});
  for (const SpinRewardItemValue& value : itemValues) {
    SpinRewardItem& cell = Instantiate<SpinRewardItem>(itemPrefab, *contentTransform);
    cell.SetItemValue(value);
    items.emplace_back(cell);
  }
  if (dialogContext.PopupWithAnimation) {
    dialogContainer->scale = {0, 0};
    DoScale(*dialogContainer, 1, PopupSeconds).SetEase(Ease::OutBack).SetRealtime();
  }
  // Set just before the run starts, so that the first step waits a full interval.
  lastTime = RealNow();
  Time::SetScale(0);
  Spin();
  // Without a second run there are no video events to listen for.
  if (dialogContext.DisableSpinAgain) return;
  // Frees a button that ShowSpinButton had to show as loading; while the button is hidden the
  // event changes nothing.
  Bus().AddEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_LOADED, *this,
                                     [this](const AppEvent<>&) {
                                       if (!spinButton || !spinButton->Owner().IsActive()) return;
                                       spinButton->interactable = true;
                                       SetShown(loadingImage, false);
                                       SetShown(videoIconImage, true);
                                     });
  // Only the video that Spin again asked for pays a run, and only while one is left: its prize is
  // drawn, and owed, the moment the reward arrives; the highlight runs once the video has closed.
  Bus().AddEventListener<AppEvent<std::string>>(
      EventName::DOUBLE_VIDEO_REWARDED, *this, [this](const AppEvent<std::string>&) {
        if (!isClickVideoBtn || isRewarded || isSpinning || prizeDue || spinTimes >= MostRuns)
          return;
        // Stays set until the video closes, and Close reads it to tell a prize whose highlight has
        // not begun from one in mid-run. It also turns away a repeated reward event.
        isRewarded = true;
        Draw();
      });
  Bus().AddEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_CLOSED, *this,
                                     [this](const AppEvent<>&) {
                                       // Both flags are cleared as they are read. A video closed
                                       // without a reward starts no run and leaves the button free
                                       // for another try.
                                       if (!std::exchange(isClickVideoBtn, false)) return;
                                       if (std::exchange(isRewarded, false)) Run();
                                     });
}

// The drawn prize is the player's, also when the dialog is closed, or the app quits, before the
// highlight reaches it.
void SpinRewardDialog::OnDestroy() {
  if (prizeDue) GivePrize(spinTargetIndex, false);
  Time::SetScale(1);
  Bus().RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_LOADED, *this);
  Bus().RemoveEventListener<AppEvent<std::string>>(EventName::DOUBLE_VIDEO_REWARDED, *this);
  Bus().RemoveEventListener<AppEvent<>>(EventName::DOUBLE_VIDEO_CLOSED, *this);
}

void SpinRewardDialog::Spin() {
  Draw();
  Run();
}

void SpinRewardDialog::Draw() {
  // Only the first run can take up OwedPrize; by the second, spinTimes is 1.
  const std::optional<SpinRewardItemValue> owed =
      spinTimes == 0 ? dialogContext.OwedPrize : std::nullopt;
  const auto drawn =
      owed ? std::find_if(itemValues.begin(), itemValues.end(),
                          [&](const SpinRewardItemValue& value) { return SamePrize(value, *owed); })
           : itemValues.end();
  // The prize is only located here, not owed again, since that was done when it was drawn.
  if (drawn != itemValues.end()) {
    spinTargetIndex = static_cast<int>(drawn - itemValues.begin());
  } else {
    // The cells can differ from the list the prize was drawn from, for example when a change of
    // hint mode turned the 80 coins into 200. The owed prize is then paid, and the run still gets
    // one of its own.
    if (owed) {
      Log("The spin has no cell for the prize its video drew; it is paid at once.");
      PayOwedPrize(*owed);
    }
    spinTargetIndex = dialogContext.IsGuideSpin ? 0 : DrawByWeight(itemValues);
    Owe(itemValues[spinTargetIndex]);
  }
  ++spinTimes;
  prizeDue = true;
}

// Only resets the pace; OnUpdate does the stepping. The highlight's place is kept, so a second run
// goes on from the cell where the first one stopped.
void SpinRewardDialog::Run() {
  SetShown(spinButton, false);
  switchCount = 0;
  isSpinning = true;
  switchDuration = DURATION;
}

// The highlight runs on real time, while the game behind stands still.
void SpinRewardDialog::OnUpdate() {
  const double now = RealNow();
  if (!isSpinning) {
    // Kept current while idle, so that a later run waits a full interval instead of stepping at
    // once.
    lastTime = now;
    return;
  }
  if (now - lastTime >= switchDuration - Time::Tolerance) Step();
}

// The place counts along the ring, and indexSortList turns it into a cell: place 3 is cell 5,
// place 4 is cell 8, and cell 4 is not on the ring.
void SpinRewardDialog::Highlight(int place) {
  selectedSortItemIndex = place;
  selectedItemIndex = indexSortList[place];
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (i != CenterIndex && items[i]) items[i]->SetHilightShowing(i == selectedItemIndex);
  }
}

void SpinRewardDialog::Step() {
  // The place starts at -1, so the very first step lands on place 0; after place 7 it wraps round.
  Highlight((selectedSortItemIndex + 1) % static_cast<int>(indexSortList.size()));
  SoundManager::SpinSound();
  lastTime = RealNow();
  const int steps = switchCount;
  // The first 25 steps keep the wait of 0.08 s. From the 26th on each adds 0.025 s, so the wait
  // has grown to 0.355 s at the 36th.
  if (steps > SteadySteps - 1) {
    switchDuration += SlowDown;
    // From the 36th step on, the run stops at its first visit to the target. The ring has eight
    // places, so that happens by the 43rd.
    if (steps > LeastSteps - 1 && selectedItemIndex == spinTargetIndex) {
      isSpinning = false;
      if (items[selectedItemIndex]) items[selectedItemIndex]->SetSelected();
      SoundManager::SpinFinishSound();
      // The prize is still due during this delay. If the dialog is closed meanwhile, Close gives
      // it, and GetReward then finds nothing due and returns.
      Timer::ScheduleRealtime(
          PrizeDelay, [this] { GetReward(); }, *this);
    }
  }
  switchCount = steps + 1;
}

void SpinRewardDialog::GetReward() {
  if (!prizeDue || selectedItemIndex < 0 ||
      selectedItemIndex >= static_cast<int>(itemValues.size()))
    return;
  const SpinRewardItemValue& prize = itemValues[selectedItemIndex];
  const bool canSpinAgain = !dialogContext.DisableSpinAgain && spinTimes < MostRuns;
  GivePrize(selectedItemIndex, true);
  // While a run is left, hearts and coins both lead to the Spin again button. After the last run
  // coins wait for the OK button, and hearts close the dialog by themselves.
  switch (prize.itemType) {
    case SpinRewardItemType::Heart:
      return AfterGetReward(canSpinAgain, false);
    case SpinRewardItemType::Coin:
      return AfterGetReward(canSpinAgain, !canSpinAgain);
    default:
      return;
  }
}

void SpinRewardDialog::GivePrize(int index, bool withEffects) {
  // Cleared before anything is paid, so that a later GetReward or OnDestroy does not give the
  // prize again.
  prizeDue = false;
  SpinRewardItemValue& prize = itemValues[index];
  prize.chance = 0;  // a second run cannot draw it again
  if (!withEffects) return PayOwedPrize(prize);
  // If the cell is gone, the effect starts from a default position and the prize is still given.
  const Vec2 from = items[index] ? items[index]->Owner().WorldPosition() : Vec2();
  if (prize.itemType == SpinRewardItemType::Coin) {
    return AddCoinsAnimation::FlyOwedCoins(prize.itemValue, from);
  }
  if (prize.itemType != SpinRewardItemType::Heart) return;
  if (prize.itemValue == SpinRewardItemValue::InfiniteLife) {
    DialogUtil::ShowDialogWithContext(GiftRemindDialog::Name,
                                      GiftRemindDialogContext(true, GiftReminderMinutes));
    UserStrategy::AddInfiniteLifeEndTime();
  } else if (prize.itemValue > 0) {
    AddHeartsAnimation::FlyOwedHearts(prize.itemValue, from);
  }
}

void SpinRewardDialog::AfterGetReward(bool canSpinAgain, bool showOk) {
  if (canSpinAgain) return ShowSpinButton();
  if (showOk) return SetShown(spinOK, true);
  Close();
}

void SpinRewardDialog::ShowSpinButton() {
  const bool ready = CanShowDouble();
  SetShown(spinButton, true);
  spinButton->interactable = ready;
  SetShown(loadingImage, !ready);
  SetShown(videoIconImage, ready);
}

void SpinRewardDialog::OnSpinClicked() {
  // No new video may start while one is open, while the highlight runs or while a prize is
  // waiting.
  if (isClickVideoBtn || isSpinning || prizeDue) return;
  if (selectedItemIndex >= 0 && items[selectedItemIndex]) items[selectedItemIndex]->Reset();
  // The result decides whether the reward and close events that follow are taken as answers to
  // this click.
  isClickVideoBtn = VideoController::Instance().TryLookVideo(&AppRewardAd::Double());
  PlatformUtils::ReportRealTimeEvent("winpage_reward", "spin_again", "click");
  FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_spinagain");
}

// Closed before its prize was shown, the run lands on the prize at once: the player sees what was
// won fly in as the dialog goes. A prize still behind its video is paid when the dialog goes.
void SpinRewardDialog::Close() {
  if (showingLastPrize) return;
  if (!prizeDue || isRewarded) return Dialog<>::Close(nullptr);
  // From here on further calls return at once, and the timer below ends the dialog.
  showingLastPrize = true;
  // Keeps OnUpdate from moving the highlight off the prize.
  isSpinning = false;
  const auto place = std::find(indexSortList.begin(), indexSortList.end(), spinTargetIndex);
  if (place != indexSortList.end()) {
    Highlight(static_cast<int>(place - indexSortList.begin()));
    if (items[spinTargetIndex]) items[spinTargetIndex]->SetSelected();
  }
  // Given by the target's index, not the highlight's, which may have been anywhere on the ring.
  GivePrize(spinTargetIndex, true);
  Timer::ScheduleRealtime(
      PrizeDelay, [this] { Dialog<>::Close(nullptr); }, *this);
}

void SpinRewardDialog::OnOkClicked() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_ok");
}

void SpinRewardDialog::OnCloseBtnClicked() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_close");
}

// For coins nobody owes yet: Show has the wallet owe them.
void RewardDialog::ShowReward(int coins) {
  RewardDialogContext context;
  context.Coins = coins;
  DialogUtil::ShowDialogWithContext(Name, context);
}

// For coins that are owed already; the flag keeps Show from adding them to the debt a second time.
void RewardDialog::ShowOwedReward(int coins) {
  RewardDialogContext context;
  context.Coins = coins;
  context.AlreadyOwed = true;
  DialogUtil::ShowDialogWithContext(Name, context);
}

// The coins are the player's from the moment they are shown, if not before.
void RewardDialog::Show() {
  Dialog<>::Show();
  if (!dialogContext.AlreadyOwed) WalletManager::Instance().OweCoins(dialogContext.Coins);
  owing = true;
  coinText->text = fmt::format("+{}", dialogContext.Coins);
  Time::SetScale(0);
}

// The button and the back key both come here; the coins fly once.
void RewardDialog::Close() {
  if (isClosing) return;
  isClosing = true;
  // Clearing the flag as the coins take off keeps OnDestroy from paying them again.
  if (std::exchange(owing, false)) {
    AddCoinsAnimation::FlyOwedCoins(dialogContext.Coins, coinsIconTransform->WorldPosition());
  }
  // The dialog stays up and the game stays still for one more second while the coins fly.
  Timer::ScheduleRealtime(
      CloseDelay,
      [this] {
        Time::SetScale(1);
        Dialog<>::Close(nullptr);
      },
      *this);
}

// Gone with its scene, or with the app, before its coins flew: they are paid without the effect.
void RewardDialog::OnDestroy() {
  if (owing) WalletManager::Instance().PayOwedCoins(dialogContext.Coins);
}

void GiftRemindDialog::Show() {
  Dialog<>::Show();
  SetShown(messageText, dialogContext.isShowDesc);
  if (dialogContext.isShowDesc) {
    // A freeTime of 10 reads "Limit: 10 mins".
    messageText->text = fmt::format("Limit: {} mins", dialogContext.freeTime);
  }
}

void ChapterRewardDialog::Show() {
  Dialog<>::Show();
  if (hearts) hearts->SetActive(dialogContext.IsShowHeart);
  if (hints) hints->SetActive(dialogContext.IsShowHint);
}

void ChapterRewardDialog::OnRewardBtnClick() {
  WalletManager& wallet = WalletManager::Instance();
  // Adding the maximum is enough to fill up from zero.
  if (dialogContext.IsShowHeart) wallet.AddHearts(wallet.MaxHeartCount());
  if (dialogContext.IsShowHint) UserStrategy::AddFreeHint(RewardHints);
  // The rewards are granted before the dialog closes and OnCloseAction runs, so the action can
  // count on them.
  Close();
  Run(dialogContext.OnCloseAction);
}

// The duration is both the time left and the factor of the speed: the wheel starts at about 5 *
// 200 = 1000 degrees a second, turns at 500 halfway through and slows to rest as the time runs
// out.
void LuckySpinButton::OnUpdate() {
  if (isStopped) return;
  const float dt = Time::Delta();
  duration -= dt;
  if (duration <= 0) {
    if (!isLoop) {
      isStopped = true;
      return;
    }
    // A loop refills the five seconds and jumps back to full speed.
    duration = SpinSeconds;
  }
  if (wheel) wheel->Owner().rotation.z -= dt * duration * DegreesPerSecond;
}

}  // namespace mirelune
