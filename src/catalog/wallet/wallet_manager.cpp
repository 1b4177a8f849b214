/*
 * Keeps coins, hearts, the refill clock and the owed amounts in memory and mirrors them to the
 * settings store. Load restores them on first use, grants the hearts the clock has earned
 * meanwhile and then credits what is owed. A single start timestamp is the clock: countdown ticks
 * arrive in OnEnergyCountDownUpdate, and AutoFillHearts turns whole elapsed periods into hearts.
 * Changes to a balance raise their event before Save writes all the fields together.
 */
#include "catalog/wallet/wallet_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalog/rewards/user_strategy.h"
#include "engine/core/services.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/time/count_down_center.h"
#include "foundation/time/time_util.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

constexpr const char* CoinsKey = "wm_coins";
constexpr const char* HeartsKey = "wm_hearts";
constexpr const char* CountDownKey = "wm_cdt";
constexpr const char* OwedCoinsKey = "wm_owed_coins";
constexpr const char* OwedHeartsKey = "wm_owed_hearts";
constexpr const char* HintModeCheckedKey = "chk_hfc_enable";

constexpr int ScoreModeMaxHearts = 10;
constexpr int MaxHearts = 5;
constexpr int ScoreModeRefillSeconds = 1800;
constexpr int RefillSeconds = 600;

// The sum must be formed in 64 bits before it gets here; added as ints it would already have
// overflowed.
int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int ServerNow() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

// Nothing owed leaves no key behind.
void KeepOwed(const char* key, int owed) {
  if (owed > 0) {
    CPlayerPrefs::SetInt(key, owed);
  } else {
    CPlayerPrefs::DeleteKey(key);
  }
}

}  // namespace

WalletManager& WalletManager::Instance() {
  Services& services = Services::Current();
  if (WalletManager* wallet = services.Find<WalletManager>()) return *wallet;
  WalletManager& wallet = services.Put(std::make_shared<WalletManager>());
  // Loaded only once registered: SetHearts inside Load raises EnergyChangeEvent, and a listener
  // calling Instance() must find this wallet instead of building a second one.
  wallet.Load();
  return wallet;
}

void WalletManager::Load() {
  CheckNewUser();
  coins = CPlayerPrefs::GetInt(CoinsKey, InitialCoins);
  SetHearts(CPlayerPrefs::GetInt(HeartsKey, MaxHeartCount()));
  SetStartCountDownTime(CPlayerPrefs::GetInt(CountDownKey, 0));
  // Both debts are read before AutoFillHearts, whose Save would otherwise see zeros and delete the
  // stored keys.
  owedCoins = CPlayerPrefs::GetInt(OwedCoinsKey, 0);
  owedHearts = CPlayerPrefs::GetInt(OwedHeartsKey, 0);
  if (hearts < MaxHeartCount()) AutoFillHearts();
  PayEverythingOwed();
}

// What the last run gave but had not yet credited when it ended.
void WalletManager::PayEverythingOwed() {
  if (owedCoins <= 0 && owedHearts <= 0) return;
  const int coinsDue = std::max(owedCoins, 0);
  const int heartsDue = std::max(owedHearts, 0);
  // Cleared before crediting because AddCoins and AddHearts save on their own; a new balance
  // stored beside its old debt would be credited again at the next start.
  owedCoins = owedHearts = 0;
  if (coinsDue > 0) AddCoins(coinsDue);
  if (heartsDue > 0) AddHearts(heartsDue);
  Save();
}

int WalletManager::MaxHeartCount() const {
  return TestHelper::ShouldScoreMode() ? ScoreModeMaxHearts : MaxHearts;
}

// Seconds per single heart: five hearts from empty take 50 minutes, ten in score mode take 5
// hours.
int WalletManager::HeartAutoFillSeconds() const {
  return TestHelper::ShouldScoreMode() ? ScoreModeRefillSeconds : RefillSeconds;
}

// The hint mode is fixed once per install: coins for a player who has not left the first level.
void WalletManager::CheckNewUser() {
  if (CPlayerPrefs::GetBool(HintModeCheckedKey)) return;
  const int chapter = CPlayerPrefs::GetInt("current_chapter", 1);
  const int level = CPlayerPrefs::GetInt("current_lvl", 1);
  // Chapter 1 level 1, also the default of a fresh install, gives coin mode; chapter 1 level 2 or
  // chapter 2 level 1 does not.
  UserStrategy::SetHintCostCoinEnable(chapter <= 1 && !(chapter == 1 && level > 1));
  CPlayerPrefs::SetBool(HintModeCheckedKey, true);
  CPlayerPrefs::Save();
}

// Announces but does not save, which is left to the caller. Setting the same value raises no
// event.
void WalletManager::SetHearts(int value) {
  if (value == hearts) return;
  hearts = value;
  GameEvents::Current().EnergyChangeEvent.Raise(hearts);
  PlatformUtils::RecordHearts(hearts);
}

void WalletManager::SetStartCountDownTime(int value) {
  startCountDownTime = value;
  CountDownCenter* center = CountDownCenter::DefaultCenter();
  if (!center) return;
  if (value <= 0) {
    center->StopCountDown(RefillCountdownKey);
  } else {
    // Counts only what is left of the period: a start at 1000 with a 600 second period leaves 360
    // seconds when the server time is 1240.
    center->StartCountDown(value + HeartAutoFillSeconds() - ServerNow(), RefillCountdownKey,
                           [this](int seconds) { OnEnergyCountDownUpdate(seconds); });
  }
}

void WalletManager::AddCoins(int added) {
  coins = Saturated(std::int64_t{coins} + added);
  GameEvents::Current().CoinChangeEvent.Raise(coins);
  Save();
}

// Negated in 64 bits, since the lowest int has no positive counterpart. The balance is not checked
// and can go below zero, so callers compare it with the price first.
void WalletManager::ConsumeCoins(int spent) { AddCoins(Saturated(-std::int64_t{spent})); }

void WalletManager::AddHearts(int count) {
  SetHearts(Saturated(std::int64_t{hearts} + count));
  if (hearts >= MaxHeartCount()) {
    // Score mode keeps hearts above the maximum, so 9 plus 2 stays 11; otherwise 4 plus 2 is cut
    // back to 5.
    if (!TestHelper::ShouldScoreMode()) SetHearts(MaxHeartCount());
    SetStartCountDownTime(0);
  }
  Save();
}

void WalletManager::RefillHearts() {
  SetHearts(MaxHeartCount());
  SetStartCountDownTime(0);
  Save();
}

void WalletManager::OweCoins(int coins) {
  owedCoins = Saturated(std::int64_t{owedCoins} + coins);
  Save();
}

void WalletManager::OweHearts(int count) {
  owedHearts = Saturated(std::int64_t{owedHearts} + count);
  Save();
}

void WalletManager::PayOwedCoins(int coins) {
  // Reduced before AddCoins so that its save holds both sides. The debt stops at zero, but the
  // full amount is credited even if less was owed.
  owedCoins = std::max(Saturated(std::int64_t{owedCoins} - coins), 0);
  AddCoins(coins);
}

void WalletManager::PayOwedHearts(int count) {
  owedHearts = std::max(Saturated(std::int64_t{owedHearts} - count), 0);
  AddHearts(count);
}

int WalletManager::GetHeartCountingTimeLeft() const {
  return startCountDownTime + HeartAutoFillSeconds() - ServerNow();
}

void WalletManager::AutoFillHearts() {
  const int period = HeartAutoFillSeconds();
  const int most = MaxHeartCount();
  if (hearts == most) return;
  const int now = ServerNow();
  const std::int64_t elapsed = std::int64_t{now} - startCountDownTime;
  // Also the way out when the server time lies before the start: elapsed is then negative and
  // nothing changes.
  if (elapsed < period) return;
  const std::int64_t periods = elapsed / period;
  const int before = hearts;
  SetHearts(Saturated(before + periods));
  // Moves on by whole periods only, so the part already waited counts towards the next heart.
  // Start 1000, now 2300 and period 600 give 2 hearts and a new start of 2200, with 500 seconds to
  // go.
  startCountDownTime = Saturated(startCountDownTime + periods * period);
  if (hearts >= most) {
    // In score mode a count that was already above the maximum returns to what it was: 12 stays
    // 12, while 8 plus 5 periods ends at 10.
    SetHearts(TestHelper::ShouldScoreMode() ? std::max(before, most) : most);
    startCountDownTime = 0;
  }
  SetStartCountDownTime(startCountDownTime);
  Save();
}

void WalletManager::OnEnergyCountDownUpdate(int seconds) {
  // The tick is announced before the refill, so when the refill fills the hearts, the label's
  // clearing comes last.
  GameEvents::Current().EnergyCountDownChangeEvent.Raise(seconds);
  AutoFillHearts();
}

void WalletManager::Save() {
  CPlayerPrefs::SetInt(CoinsKey, coins);
  CPlayerPrefs::SetInt(HeartsKey, hearts);
  CPlayerPrefs::SetInt(CountDownKey, startCountDownTime);
  KeepOwed(OwedCoinsKey, owedCoins);
  KeepOwed(OwedHeartsKey, owedHearts);
  CPlayerPrefs::Save();
}

}  // namespace mirelune
