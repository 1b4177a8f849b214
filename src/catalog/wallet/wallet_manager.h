// The player's coins and hearts, kept in the settings store. Every change is announced on the
// play events. Hearts are unlimited: no level is refused and no heart is taken, but the count
// still grows where hearts are granted and through the refill clock.
#pragma once

namespace mirelune {

class WalletManager {
 public:
  static constexpr int InitialCoins = 200;
  static constexpr int HintCost = 100;
  static constexpr int EnergyCost = 200;  // per missing heart
  static constexpr int MoreTimeCoins = 200;
  static constexpr const char* RefillCountdownKey = "wmengy";

  // The run's wallet, read from the store on first use. Listeners of the first heart count may
  // already ask for it.
  static WalletManager& Instance();

  int Coins() const { return coins; }
  int Hearts() const { return hearts; }
  int StartCountDownTime() const { return startCountDownTime; }
  int MaxHeartCount() const;
  int HeartAutoFillSeconds() const;
  bool IsHeartsFull() const { return hearts >= MaxHeartCount(); }
  bool IsHeartsInfinite() const { return true; }
  bool IsCanGoLevel() const { return true; }

  // Balances stop at the limits of an int instead of wrapping round.
  void AddCoins(int coins);
  void ConsumeCoins(int coins);
  void AddHearts(int count);
  void RefillHearts();
  int ConsumeHeart() { return hearts; }
  int GetHeartCountingTimeLeft() const;

  // Coins and hearts that are the player's but have not reached the balance yet (behind a reward
  // dialog, or flying in) are stored as owed, so that no quit or kill can lose them: the next
  // start credits whatever is still owed. Paying credits the amount and clears it in one save.
  void OweCoins(int coins);
  void OweHearts(int count);
  void PayOwedCoins(int coins);
  void PayOwedHearts(int count);
  int OwedCoins() const { return owedCoins; }
  int OwedHearts() const { return owedHearts; }

 private:
  void Load();
  void CheckNewUser();
  void SetHearts(int value);
  void SetStartCountDownTime(int value);
  void AutoFillHearts();
  void OnEnergyCountDownUpdate(int seconds);
  void PayEverythingOwed();
  void Save();

  int coins = 0;
  int hearts = 0;
  int startCountDownTime = 0;
  int owedCoins = 0;
  int owedHearts = 0;
};

}  // namespace mirelune
