/*
 * Drives the coin and heart wallet and the rules about hints, clues, timed life and daily rewards
 * on a clock the tests control. State is put into the player preferences first, then the game is
 * started, and the wallet reads it when it is first asked for. That first request also raises the
 * change events, so listeners have to be in place before it. A further start on the same
 * preferences shows what was really saved.
 */
#include <gmock/gmock.h>

#include <limits>

#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "catalog_fixture.h"
#include "foundation/events/game_events.h"
#include "foundation/time/count_down_center.h"
#include "foundation/time/time_util.h"

namespace mirelune {
namespace {

class Wallet : public CatalogTest {
 protected:
  // Sets up a wallet that was left with the given hearts and a refill begun some seconds ago. The
  // values must be stored before the start, and the countdown centre and listener added after it
  // but before the wallet is first requested, or the catching up would run without them.
  void StoreHearts(int hearts, int startedSecondsAgo) {
    CPlayerPrefs::SetInt("wm_hearts", hearts);
    CPlayerPrefs::SetInt("wm_cdt", Now() - startedSecondsAgo);
    CPlayerPrefs::Save();
    Start();
    Stage::Current().SceneRoot().AddChild("Clock").Add<CountDownCenter>();
    GameEvents::Current().EnergyCountDownChangeEvent.Add(
        Stage::Current().SceneRoot(), [this](int seconds) { reported.push_back(seconds); });
  }

  static int Now() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

  std::vector<int> reported;
};

TEST_F(Wallet, ANewInstallStartsFullInCoinModeAndKeepsItsModeForGood) {
  WalletManager& wallet = WalletManager::Instance();
  EXPECT_EQ(std::tuple(wallet.Coins(), wallet.Hearts(), wallet.StartCountDownTime()),
            std::tuple(200, 5, 0));
  EXPECT_TRUE(UserStrategy::ShouldHintCostCoin());
  EXPECT_TRUE(wallet.IsHeartsInfinite());

  CPlayerPrefs::SetInt("current_lvl", 3);
  CPlayerPrefs::Save();
  Start();
  // Called for its effect alone: building the wallet is what settles whether hints cost coins or
  // videos.
  WalletManager::Instance();
  EXPECT_TRUE(UserStrategy::ShouldHintCostCoin()) << "the choice is made once";

  // With the preferences wiped the choice is open again, and this time progress is found at the
  // moment it is made.
  CPlayerPrefs::DeleteAll();
  CPlayerPrefs::SetInt("current_lvl", 2);
  CPlayerPrefs::Save();
  Start();
  WalletManager::Instance();
  EXPECT_FALSE(UserStrategy::ShouldHintCostCoin()) << "a player past the first level: videos";
}

TEST_F(Wallet, TheRefillClockCatchesUpOnHeartsDueWhileAway) {
  // A heart takes 600 s. Of the 1300 s away, two full periods add two hearts and 100 s are left
  // over, so the clock start moves to 100 s ago and 500 s remain.
  StoreHearts(2, 1300);
  WalletManager& wallet = WalletManager::Instance();
  EXPECT_EQ(wallet.Hearts(), 4);
  EXPECT_EQ(wallet.StartCountDownTime(), Now() - 100);
  EXPECT_EQ(wallet.GetHeartCountingTimeLeft(), 500);
  Wait(1.5);
  ASSERT_FALSE(reported.empty());
  EXPECT_THAT(reported.front(), testing::AllOf(testing::Ge(499), testing::Le(500)));

  Wait(500);
  EXPECT_EQ(wallet.Hearts(), 5) << "the last period of the countdown adds the last heart";
  EXPECT_EQ(wallet.StartCountDownTime(), 0);

  // More than sixteen periods have passed, but one heart is enough to be full. The surplus is
  // dropped, and a full wallet has start time 0 and no running countdown.
  StoreHearts(4, 10'000);
  EXPECT_EQ(WalletManager::Instance().Hearts(), 5);
  EXPECT_EQ(CPlayerPrefs::GetInt("wm_cdt"), 0);
  EXPECT_FALSE(CountDownCenter::DefaultCenter()->IsCounting(WalletManager::RefillCountdownKey));
}

TEST_F(Wallet, EveryCoinChangeIsAnnouncedAndSavedAndBalancesStopAtTheLimits) {
  std::vector<int> coins, hearts;
  GameEvents::Current().CoinChangeEvent.Add(Stage::Current().SceneRoot(),
                                            [&](int balance) { coins.push_back(balance); });
  GameEvents::Current().EnergyChangeEvent.Add(Stage::Current().SceneRoot(),
                                              [&](int count) { hearts.push_back(count); });
  WalletManager& wallet = WalletManager::Instance();
  // Adding nothing raises no event, so the list holds just the opening 200 and then 200 - 150 =
  // 50.
  wallet.AddCoins(0);
  wallet.ConsumeCoins(150);
  wallet.RefillHearts();
  EXPECT_EQ(coins, (std::vector{200, 50}));
  EXPECT_EQ(hearts, std::vector{5}) << "only the first count, read from the store";

  constexpr int Most = std::numeric_limits<int>::max();
  wallet.AddCoins(Most);
  wallet.AddCoins(Most);
  EXPECT_EQ(wallet.Coins(), Most);
  // Consuming the smallest int would mean adding more than an int can hold; the balance stays at
  // the maximum instead of wrapping.
  wallet.ConsumeCoins(std::numeric_limits<int>::min());
  EXPECT_EQ(wallet.Coins(), Most);
  // From the maximum the balance goes to 0, then to minus the maximum, then stops at the smallest
  // int. Consuming does not stop at zero.
  wallet.ConsumeCoins(Most);
  wallet.ConsumeCoins(Most);
  wallet.ConsumeCoins(Most);
  EXPECT_EQ(wallet.Coins(), std::numeric_limits<int>::min());
  wallet.AddHearts(Most);
  EXPECT_EQ(wallet.Hearts(), 5);

  // The smallest int plus the largest is -1, a value that could not be mistaken for a default
  // after the restart.
  wallet.AddCoins(Most);
  Start();
  EXPECT_EQ(WalletManager::Instance().Coins(), -1) << "saved at every change";
}

TEST_F(Wallet, TheRuleBookCountsHintsCluesAndTheTimedLife) {
  EXPECT_EQ(UserStrategy::GetFreeHint(), 1);
  // One free hint is there at the start; the second use finds none and leaves the count at 0, not
  // -1. Clues below behave the same way.
  UserStrategy::CosumeFreeHint();
  UserStrategy::CosumeFreeHint();
  EXPECT_EQ(UserStrategy::GetFreeHint(), 0);
  UserStrategy::AddFreeHint(2);
  EXPECT_EQ(CPlayerPrefs::GetInt("free_hint_count"), 2);

  EXPECT_EQ(UserStrategy::GetCurChapterClueCount(), 1);
  UserStrategy::OnClueFound();
  UserStrategy::OnClueFound();
  EXPECT_EQ(UserStrategy::GetLeftClueCount(), 0);

  EXPECT_EQ(UserStrategy::GetPunishTime(), 10);
  Catalogue().SetCurrentLevel(3, 1);
  EXPECT_EQ(UserStrategy::GetPunishTime(), 30) << "from the sixth level, the remote value";

  UserStrategy::AddInfiniteLifeEndTime();
  EXPECT_TRUE(UserStrategy::IsInfiniteLifeTime());
  // A second grant is added to the end of the first, not to the present: 600 + 600 = 1200 s from
  // now.
  UserStrategy::AddInfiniteLifeEndTime();
  EXPECT_EQ(UserStrategy::GetInfiniteLifeEndTime(), Wallet::Now() + 1200);
  EXPECT_FALSE(UserStrategy::IsInfiniteLifeTime()) << "more than 600 s ahead";

  EXPECT_EQ(CPlayerPrefs::GetInt("us_launch_count"), 1);
  Start();
  // The comma runs Launch first, so the question is asked after this launch has been counted.
  EXPECT_FALSE((UserStrategy::Launch(), UserStrategy::IsFirstLaunch()));
  EXPECT_EQ(UserStrategy::GetFirstLaunchTime(), DateTime::FromUnix(clock.UnixSeconds()));
}

TEST_F(Wallet, TheDailyRewardIsDueOnceALocalDay) {
  EXPECT_TRUE(UserStrategy::ShouldGiveDailyReward()) << "already on the first start";
  const DateTime now = DateTime::FromUnix(clock.UnixSeconds());
  // Moves the clock to 23:59:00 of the same day. At 12:34:56 that is 11 * 3600 + 25 * 60 - 56 =
  // 41044 s. The steps of 59 s and 1 s below then land on either side of midnight.
  clock.Advance((23 - now.hour) * 3600 + (59 - now.minute) * 60 - now.second);
  UserStrategy::RecordVIPRewardCoinssGotTime();
  EXPECT_FALSE(UserStrategy::ShouldGiveDailyReward());
  clock.Advance(59);
  EXPECT_FALSE(UserStrategy::ShouldGiveDailyReward());
  clock.Advance(1);
  EXPECT_TRUE(UserStrategy::ShouldGiveDailyReward()) << "midnight";
  clock.Advance(-3 * 86'400);
  EXPECT_FALSE(UserStrategy::ShouldGiveDailyReward()) << "a clock set back gives nothing";
}

TEST_F(Wallet, AListenerOfTheFirstHeartCountMayAskForTheWallet) {
  // Stays -1 if the listener is never called.
  int coinsSeen = -1;
  GameEvents::Current().EnergyChangeEvent.Add(
      Stage::Current().SceneRoot(), [&](int) { coinsSeen = WalletManager::Instance().Coins(); });
  // The listener asks for the wallet while this first request is still building it. It must get
  // the same object with its 200 coins loaded; a second wallet would lose the 5 added here.
  WalletManager::Instance().AddCoins(5);
  EXPECT_EQ(coinsSeen, 200);
  EXPECT_EQ(WalletManager::Instance().Coins(), 205) << "one wallet";
}

}  // namespace
}  // namespace mirelune
