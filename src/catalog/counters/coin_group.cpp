/*
 * Drives the wallet's counters and the breaking heart. CoinGroup and EnergyGroup listen for wallet
 * changes from OnStart until OnDestroy. A rise in coins only starts a timer, and OnUpdate then
 * moves the shown number towards the balance, with the label itself holding the progress.
 * HeartItem is independent of them: Wrong starts a chain of shakes that ends in Break.
 */
#include "catalog/counters/coin_group.h"

#include <charconv>
#include <cmath>

#include "catalog/wallet/energy_dialog.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "host/analytics/analytic_helper.h"
#include "host/config/config_controller.h"

namespace mirelune {
namespace {

constexpr float RefreshSeconds = 1;
constexpr float ShakeGrowth = 2;

double RealNow() { return Time::Now(TimeKind::Real); }

// Expects a '#' and six hex digits; it reads up to the seventh character without checking the
// length.
Color FromHex(const char* text) {
  unsigned value = 0;
  std::from_chars(text + 1, text + 7, value, 16);
  return Color::Hex(value);
}

}  // namespace

void CoinGroup::OnStart() {
  text->text = std::to_string(WalletManager::Instance().Coins());
  // Without this the first update would measure its step from zero on the clock.
  lastTime = RealNow();
  GameEvents::Current().CoinChangeEvent.Add(*this, &CoinGroup::UpdateCoinCount);
}

void CoinGroup::OnDestroy() { GameEvents::Current().CoinChangeEvent.Remove(*this); }

// The label is parsed back as the current value, so it must hold a plain number; other text counts
// as 0.
int CoinGroup::Shown() const {
  int shown = 0;
  const std::string& words = text->text;
  std::from_chars(words.data(), words.data() + words.size(), shown);
  return shown;
}

void CoinGroup::UpdateCoinCount(int coins) {
  // A fall shows at once and only a rise is animated. Another rise during a count-up restarts the
  // half second from the number now shown.
  if (Shown() >= coins) {
    text->text = std::to_string(coins);
  } else {
    countDownTime = AnimationDuration;
  }
}

// The count-up runs on real time, so it also plays while the game is paused.
void CoinGroup::OnUpdate() {
  const double now = RealNow();
  if (countDownTime > 0) {
    const float dt = static_cast<float>(now - lastTime);
    const int shown = Shown();
    const int balance = WalletManager::Instance().Coins();
    // Covers the share of the gap that this frame takes of the time left: from 100 towards 200
    // with 0.5 s left, a frame of 0.125 s adds 25. The balance is read anew each frame, so later
    // changes are followed.
    long next = shown + static_cast<long>(std::trunc(dt / countDownTime * (balance - shown)));
    countDownTime -= dt;
    // Lands exactly on the balance, since a long frame would overshoot it and truncation could
    // stop short.
    if (countDownTime <= 0) next = balance;
    text->text = std::to_string(next);
  }
  // Kept current while idle too, or the first step of the next count-up would span the whole wait.
  lastTime = now;
}

void CoinGroup::OnClick() {
  if (!onClickEnabled) return;
  if (mTag) FirebaseAnalyticsUtil::recordUserBehavior(*mTag);
}

void EnergyGroup::OnStart() {
  RefreshEnergyCount();
  GameEvents::Current().EnergyChangeEvent.Add(*this, [this](int) { RefreshEnergyCount(); });
}

void EnergyGroup::OnDestroy() { GameEvents::Current().EnergyChangeEvent.Remove(*this); }

// The periodic refresh runs on game time, so it rests while the game is paused.
void EnergyGroup::OnUpdate() {
  timeCount += Time::Delta();
  if (timeCount < RefreshSeconds) return;
  RefreshEnergyCount();
  // Dropping the excess means that a long frame causes one refresh, not several.
  timeCount = 0;
}

void EnergyGroup::RefreshEnergyCount() {
  if (!WalletManager::Instance().IsHeartsInfinite()) return;
  // Each part is tested, so a layout may leave any of them unwired.
  if (infinteLiveBgImage) infinteLiveBgImage->sprite = infinteLivesBg;
  if (infinteLiveImage) infinteLiveImage->SetActive(true);
  if (energyCount) energyCount->text.clear();
  if (energyTime) {
    energyTime->text.clear();
    energyTime->color = FromHex(EnergyTimeColor);
  }
}

void EnergyGroup::OnClick() {
  // This mode offers the purchase dialog while hearts are below the maximum, and returns before
  // the tag is recorded.
  if (TestHelper::ShouldScoreMode()) {
    WalletManager& wallet = WalletManager::Instance();
    if (wallet.Hearts() < wallet.MaxHeartCount()) {
      BuyLiveDialog::ShowDialog();
    } else {
      EnergyDialog::ShowDialog();
    }
    return;
  }
  if (mTag) FirebaseAnalyticsUtil::recordUserBehavior(*mTag);
  EnergyDialog::ShowDialog();
}

bool EnergyGroup::ConsumeEnergy(Vec2, const Action& onComplete, bool) {
  Run(onComplete);
  return false;
}

void HeartItem::OnStart() { originPosition = heartImg->Owner().LocalPosition(); }

void HeartItem::Wrong() { Shake(ShakeGrowth); }

// Each cycle is four moves about the rest place, wider than the one before.
void HeartItem::Shake(float width) {
  // The widths run 2, 4, 6, 8 and 10, each cycle taking four moves of 0.03 s, so the heart breaks
  // after about 0.6 s. The sixth call finds the count used up, as does any later Wrong.
  if (shakeCount >= SHAKE_COUNT_MAX) return Break();
  ++shakeCount;
  Node& heart = heartImg->Owner();
  Sequence& shake = NewSequence(heart);
  shake.Append(DoLocalMove(heart, {width, 0}, SHAKE_DURATION).SetEase(Ease::OutFlash));
  shake.Append(DoLocalMove(heart, {0, 0}, SHAKE_DURATION).SetEase(Ease::Linear));
  shake.Append(DoLocalMove(heart, {-width, 0}, SHAKE_DURATION).SetEase(Ease::OutFlash));
  shake.Append(DoLocalMove(heart, {0, 0}, SHAKE_DURATION).SetEase(Ease::Linear));
  shake.OnComplete([this, width] { Shake(width + ShakeGrowth); });
}

void HeartItem::Break() {
  heartImg->Owner().SetActive(false);
  heartBrokenImgLeft->Owner().SetActive(true);
  heartBrokenImgRight->Owner().SetActive(true);
}

}  // namespace mirelune
