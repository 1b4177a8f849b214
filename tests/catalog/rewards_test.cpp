/*
 * Checks that coins and hearts won through the fly-in effect, the reward dialog, the prize spin
 * and watched videos reach the wallet once and in full, also when the player closes a dialog or
 * quits halfway. Bare node templates are registered for the effects and dialogs, and the tests
 * drive them with Step and Wait and then compare the wallet with its starting balance of 200
 * coins. What is won but has not landed survives a Start and is in the wallet of the next run.
 * Templates are registered again after such a Start.
 */
#include <gmock/gmock.h>

#include <functional>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/counters/coin_group.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "catalog/wallet/energy_dialog.h"
#include "catalog/wallet/wallet_manager.h"
#include "catalog_fixture.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/widgets/animated_button.h"
#include "host/videos/android_ad_bridge.h"
#include "host/videos/rewarded_video_button.h"

namespace mirelune {
namespace {

// Bare templates of the effects and dialogs: the rules, without their looks.
Node& Icon(Node& parent) { return parent.AddChild("icon").Sized({10, 10}).Hidden(); }

// Tests look the effect up by the names "AddCoinsAnimation" and "icons", so these must stay as
// they are. Coins and hearts share one plain icon, because the tests count icons and do not look
// at them.
Node& BareFlyIn(Node& parent) {
  Node& layer = parent.AddChild("AddCoinsAnimation");
  layer.Add<Canvas>();
  AddCoinsAnimation& effect = layer.Add<AddCoinsAnimation>();
  effect.coinImagePrefab = effect.heartImagePrefab = Icon;
  effect.coinAnimContainer = layer.AddChild("icons");
  effect.coinGroupImage = layer.AddChild("coins").At({0, 800});
  effect.heartGroupImage = layer.AddChild("hearts").At({-300, 800});
  return layer;
}

// Builds what the three dialogs have in common and returns the dialog itself, so that a caller can
// wire its own parts. The caller then hands back Owner(), the layer, because a template returns a
// node.
template <class D>
D& BareDialog(Node& parent, const char* name) {
  Node& layer = parent.AddChild(name);
  layer.Add<Canvas>();
  D& dialog = layer.Add<D>();
  dialog.background = layer.AddChild("background").Add<Image>();
  dialog.panel = layer.AddChild("panel").Sized({600, 600});
  return dialog;
}

Node& BareRewardDialog(Node& parent) {
  RewardDialog& dialog = BareDialog<RewardDialog>(parent, "RewardDialog");
  dialog.coinText = dialog.panel->AddChild("coinText").Add<Text>("", 40);
  dialog.coinsIconTransform = dialog.panel->AddChild("coins");
  return dialog.Owner();
}

Node& BareSpinItem(Node& parent) {
  Node& cell = parent.AddChild("cell").Sized({100, 100});
  SpinRewardItem& item = cell.Add<SpinRewardItem>();
  item.itemBg = cell.Add<Image>();
  for (Wired<Image>* image : {&item.itemImage, &item.heart, &item.heartInfinity, &item.shinningImg,
                              &item.highlightImg, &item.selectImg, &item.questionMarkImage}) {
    *image = cell.AddChild("image").Add<Image>();
  }
  for (Wired<Text>* text : {&item.itemText, &item.heartNum, &item.heartTimeText}) {
    *text = cell.AddChild("text").Add<Text>("", 40);
  }
  return cell;
}

Node& BareSpinDialog(Node& parent) {
  SpinRewardDialog& dialog = BareDialog<SpinRewardDialog>(parent, "SpinRewardDialog");
  dialog.dialogContainer = dialog.panel;
  dialog.contentTransform = dialog.panel->AddChild("cells");
  // The dialog makes its cells with this function; the spin test expects nine of them, the centre
  // one empty.
  dialog.itemPrefab = BareSpinItem;
  dialog.spinButton = dialog.panel->AddChild("spin").Add<AnimatedButton>();
  dialog.spinOK = dialog.panel->AddChild("ok").Add<AnimatedButton>();
  dialog.loadingImage = dialog.panel->AddChild("loading").Add<Image>();
  dialog.videoIconImage = dialog.panel->AddChild("video").Add<Image>();
  return dialog.Owner();
}

Node& BareEnergyDialog(Node& parent) {
  EnergyDialog& dialog = BareDialog<EnergyDialog>(parent, "EnergyDialog");
  Node& panel = *dialog.panel;
  for (Wired<Text>* text :
       {&dialog.energyText, &dialog.fillCountText, &dialog.fillCostText, &dialog.fillFreeText,
        &dialog.videoTxt, &dialog.tipText, &dialog.descText, &dialog.countDownText}) {
    *text = panel.AddChild("text").Add<Text>("", 40);
  }
  dialog.normalPanel = panel.AddChild("normal");
  dialog.normalPanelBg = panel.AddChild("normalBg");
  dialog.unlimitePanel = panel.AddChild("unlimited");
  dialog.adButton = panel.AddChild("video").Add<RewardedAdButton>();
  return dialog.Owner();
}

class Rewards : public CatalogTest {
 protected:
  Rewards() { Register(); }

  // Kept apart from the constructor because tests that call Start register again for the new run.
  void Register() {
    Templates::Current().Add(AddCoinsAnimation::TemplatePath, BareFlyIn);
    Templates::Current().Add("Dialogs/RewardDialog", BareRewardDialog);
    Templates::Current().Add("Dialogs/SpinRewardDialog", BareSpinDialog);
    Templates::Current().Add("Dialogs/EnergyDialog", BareEnergyDialog);
  }

  static int Coins() { return WalletManager::Instance().Coins(); }

  // The ad bridge, with every video ready to be shown.
  void ReadyVideos() {
    // The answers are in place before the bridge is added, so that it finds them whenever it asks.
    // The Step then gives it a frame before a test uses it.
    host.answers.insert({{"getValueByKey", 100},
                         {"isKeyEnable", false},
                         {"isLoadAdOnVideoClose", false},
                         {"isAdLoaded", true},
                         {"isAdLoadedWhenShow", true},
                         {"isUserBehaviorLogEnable", false}});
    Stage::Current().Persistent().AddChild(AndroidAdBridge::ReceiverName).Add<AndroidAdBridge>();
    Step();
  }

  static int FlyingIcons() {
    const Node* icons = Stage::Current().SceneRoot().FindBelow("icons");
    return icons ? icons->ChildCount() : 0;
  }
};

TEST_F(Rewards, CoinsFlyInAndAreCreditedOnceWhenTheyLand) {
  // An icon does not stand for a fixed number of coins: 300 coins fly as 6 icons, 50 apiece, and
  // 5000 as 20, 250 apiece. From 200 the balance goes to 500, 600 and 5600.
  const std::pair<int, int> counts[] = {{300, 6}, {100, 3}, {5000, 20}};
  int expected = Coins();
  for (const auto& [coins, icons] : counts) {
    AddCoinsAnimation::AddCoins(coins, {}, true);
    Step();
    EXPECT_EQ(FlyingIcons(), icons) << coins << " coins";
    EXPECT_EQ(Coins(), expected) << "nothing until the icons land";
    Wait(2);
    expected += coins;
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(Stage::Current().SceneRoot().FindBelow("AddCoinsAnimation"), nullptr);
  }
  AddCoinsAnimation::AddHearts(5, {}, false);
  Step();
  EXPECT_EQ(FlyingIcons(), 5) << "one icon a heart";
}

TEST_F(Rewards, AnEffectStoppedEarlyStillCreditsTheFullAmountOnce) {
  AddCoinsAnimation::AddCoins(300, {}, true);
  Wait(0.3);
  Stage::Current().SceneRoot().FindBelow("AddCoinsAnimation")->Destroy();
  Wait(2);
  EXPECT_EQ(Coins(), 500);

  // Quitting while the coins fly.
  AddCoinsAnimation::AddCoins(120, {}, true);
  Wait(0.3);
  // Start ends the run with the icons still in the air. The new run has the 120 coins from the
  // beginning, 500 + 120 = 620, and the wait further down would reveal a second credit.
  Start();
  EXPECT_EQ(Coins(), 620);
  Register();
  Wait(2);
  EXPECT_EQ(Coins(), 620);
}

TEST_F(Rewards, TheCoinRewardFliesItsCoinsOnceHoweverItIsClosed) {
  RewardDialog::ShowReward(300);
  Step();
  EXPECT_EQ(Time::Scale(), 0) << "the game behind stands still";
  Dialog<>* dialog = Dialog<>::Top();
  ASSERT_NE(dialog, nullptr);
  dialog->Close();
  // Close has already begun the closing, so this second request must be accepted without starting
  // another flight.
  EXPECT_TRUE(Dialog<>::TryCloseDialog()) << "the back key takes the same way";
  Wait(3);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
}

TEST_F(Rewards, TheCoinRewardStaysOnTopWhileItsCoinsFly) {
  RewardDialog::ShowReward(300);
  Step();
  Dialog<>* reward = Dialog<>::Top();
  EXPECT_TRUE(Dialog<>::TryCloseDialog());
  EXPECT_TRUE(Dialog<>::TryCloseDialog());
  EXPECT_EQ(Dialog<>::Top(), reward) << "a second back key reaches it, not the screen beneath";
  Wait(3);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(Coins(), 500);
}

// What a reward shows as the player's is kept by a quit at any moment before it lands: a new run
// has it, once.
TEST_F(Rewards, NothingShownAsThePlayersIsLostByQuitting) {
  struct Case {
    const char* when;
    std::function<int()> reward;  // Shows it and answers its coins.
  };
  // Opens a spin and leaves it either early in its run or just stopped. The target is drawn before
  // the highlight gets there, so the prize can be read in both cases.
  const auto spin = [this](bool toTheEnd) {
    DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, SpinRewardDialogContext{});
    auto* dialog = dynamic_cast<SpinRewardDialog*>(Dialog<>::Top());
    Step();
    while (toTheEnd && dialog->isSpinning) Step();
    return dialog->itemValues[dialog->spinTargetIndex].itemValue;
  };
  const Case cases[] = {
      {"the coin reward is up",
       [this] {
         RewardDialog::ShowReward(300);
         Wait(0.5);
         return 300;
       }},
      {"the coin reward's coins fly",
       [this] {
         RewardDialog::ShowReward(300);
         Step();
         Dialog<>::TryCloseDialog();
         Wait(0.5);
         return 300;
       }},
      {"the spin runs", [&] { return spin(false); }},
      {"the spin has stopped", [&] { return spin(true); }},
  };
  // The balance carries over from case to case: 200, then 500 and 800 after the two coin rewards.
  // In each round the first Start is the quit that leaves the reward pending, and the second shows
  // that it has been settled and is not paid again.
  int expected = Coins();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    expected += c.reward();
    Start();
    Register();
    EXPECT_EQ(Coins(), expected);
    Start();
    Register();
    EXPECT_EQ(Coins(), expected) << "paid once";
    EXPECT_EQ(Dialog<>::Top(), nullptr);
  }
}

TEST_F(Rewards, TheSpinRunsAtLeastThirtySixStepsAndNeverDrawsAPrizeTwice) {
  DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, SpinRewardDialogContext{});
  auto* spin = dynamic_cast<SpinRewardDialog*>(Dialog<>::Top());
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->items.size(), 9U);
  EXPECT_EQ(spin->itemValues[SpinRewardDialog::CenterIndex].itemType, SpinRewardItemType::Empty);
  EXPECT_EQ(spin->itemValues[spin->spinTargetIndex].itemType, SpinRewardItemType::Coin);

  std::vector<double> steps;
  // Notes the real time whenever switchCount has changed since the last Step. A change in the very
  // Step that ends the run is not noted, because the loop stops before its body runs again.
  for (int last = spin->switchCount; spin->isSpinning; Step()) {
    if (spin->switchCount != last) steps.push_back(Time::Now(TimeKind::Real));
    last = spin->switchCount;
    EXPECT_NE(spin->selectedItemIndex, SpinRewardDialog::CenterIndex);
  }
  // The range from 36 to 43 covers eight lengths, as many as there are cells around the empty
  // centre, so the run can end on whichever was drawn.
  ASSERT_GE(steps.size(), 36U);
  EXPECT_LE(steps.size(), 43U);
  // This gap is 0.08 s; with 0.025 s added each time the next is 0.105 s and the one after it 0.13
  // s. The tolerance is needed because a change is noticed at a Step and not at its exact moment.
  EXPECT_NEAR(steps[25] - steps[24], 0.08, 0.02);
  EXPECT_NEAR(steps[27] - steps[26], 0.13, 0.02) << "each later step waits 0.025 s longer";
  EXPECT_EQ(spin->selectedItemIndex, spin->spinTargetIndex);

  const int won = spin->spinTargetIndex;
  const int prize = spin->itemValues[won].itemValue;
  Wait(0.6);
  // A chance of 0 keeps this prize from being drawn again. The coins are checked later, since they
  // still have to fly in.
  EXPECT_EQ(spin->itemValues[won].chance, 0);
  EXPECT_TRUE(spin->spinButton->Owner().IsActive()) << "one more run is offered";
  Wait(2);
  EXPECT_EQ(Coins(), 200 + prize);
}

// The video placement reports its reward with the (empty) text that every placement sends. Only
// the video that Spin again asked for pays a run, and its prize is owed as the reward arrives.
TEST_F(Rewards, AWatchedVideoSpinsAgainOnlyWhenItWasAskedFor) {
  ReadyVideos();
  DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, SpinRewardDialogContext{});
  auto* spin = dynamic_cast<SpinRewardDialog*>(Dialog<>::Top());
  ASSERT_NE(spin, nullptr);
  while (spin->isSpinning) Step();
  Wait(2);
  // The balance after the free first run, from which the video's prize is measured.
  const int paid = Coins();
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  const auto watched = [&bus] {
    bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string());
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
  };
  watched();
  EXPECT_FALSE(spin->isSpinning) << "a video the spin did not ask for";
  EXPECT_EQ(WalletManager::Instance().OwedCoins(), 0);

  spin->OnSpinClicked();
  bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
  EXPECT_FALSE(spin->isSpinning) << "a video closed before its end earns nothing";

  spin->OnSpinClicked();
  bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string());
  EXPECT_EQ(WalletManager::Instance().OwedCoins(),
            spin->itemValues[spin->spinTargetIndex].itemValue)
      << "owed before the video closes";
  // The first reward has already drawn the target, so it is read here, before the same video
  // reports a second time; a new draw would change what is owed.
  const int target = spin->spinTargetIndex;
  watched();  // a second reward of the same video draws nothing more
  EXPECT_EQ(spin->spinTargetIndex, target);
  EXPECT_TRUE(spin->isSpinning);
  while (spin->isSpinning) Step();
  Wait(3);
  EXPECT_EQ(Coins(), paid + spin->itemValues[target].itemValue);
  EXPECT_EQ(spin->spinTimes, 2);

  // spinTimes has counted the free run and the video run, so it stands at 2 and a further watched
  // video starts nothing.
  spin->OnSpinClicked();
  watched();
  EXPECT_FALSE(spin->isSpinning) << "two runs at most";
  EXPECT_EQ(spin->spinTimes, 2);
}

TEST_F(Rewards, AWatchedVideoGivesTheLivesDialogsHeart) {
  ReadyVideos();
  DialogUtil::ShowDialog(EnergyDialog::Name);
  Step();
  auto* lives = dynamic_cast<EnergyDialog*>(Dialog<>::Top());
  ASSERT_NE(lives, nullptr);
  WalletManager::Instance().AddHearts(-2);
  // Read after the two hearts are taken, so the gain is measured from the lowered count. The
  // reward event books the gain as owed; the close event moves it into the hearts and brings the
  // owed count back to 0.
  const int hearts = WalletManager::Instance().Hearts();
  lives->OnVideoAdClicked();
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.DispatchEventWith(EventName::RELIVE_VIDEO_REWARDED, std::string());
  EXPECT_EQ(WalletManager::Instance().OwedHearts(), EnergyDialog::videoRewardHeart)
      << "owed before the video closes";
  bus.DispatchEvent(EventName::RELIVE_VIDEO_CLOSED);
  EXPECT_EQ(WalletManager::Instance().Hearts(), hearts + EnergyDialog::videoRewardHeart);
  EXPECT_EQ(WalletManager::Instance().OwedHearts(), 0);
}

TEST_F(Rewards, APrizeTheSpinStoppedOnIsGivenAlsoWhenTheDialogIsClosedAtOnce) {
  DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, SpinRewardDialogContext{});
  auto* spin = dynamic_cast<SpinRewardDialog*>(Dialog<>::Top());
  ASSERT_NE(spin, nullptr);
  while (spin->isSpinning) Step();
  // Read before Destroy, because the dialog's values must not be touched once its node is gone.
  const int prize = spin->itemValues[spin->spinTargetIndex].itemValue;
  spin->Owner().Destroy();
  Wait(2);
  EXPECT_EQ(Coins(), 200 + prize);
}

// Closed while the highlight runs, the spin lands on the prize it drew and flies it in before it
// goes: the player sees what is paid, once.
TEST_F(Rewards, ASpinClosedMidRunShowsItsPrizeThenGoes) {
  host.answers["isUserBehaviorLogEnable"] = false;
  DialogUtil::ShowDialogWithContext(SpinRewardDialog::Name, SpinRewardDialogContext{});
  auto* spin = dynamic_cast<SpinRewardDialog*>(Dialog<>::Top());
  ASSERT_NE(spin, nullptr);
  Wait(0.5);
  ASSERT_TRUE(spin->isSpinning);
  const int target = spin->spinTargetIndex;
  const int prize = spin->itemValues[target].itemValue;
  // Closed twice in a row to show that the prize is paid once. No Step follows: when the calls
  // return, the run has ended, the highlight has jumped to the drawn target and the icons are in
  // the air.
  spin->OnCloseBtnClicked();
  spin->OnCloseBtnClicked();
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_EQ(spin->selectedItemIndex, target) << "the highlight stands on the prize";
  EXPECT_GT(FlyingIcons(), 0) << "the prize flies in";
  EXPECT_EQ(Dialog<>::Top(), spin) << "the dialog stays while the prize is shown";
  Wait(3);
  // The pointer is compared and not followed, since the dialog may be gone by now.
  EXPECT_NE(Dialog<>::Top(), spin);
  EXPECT_EQ(Coins(), 200 + prize);
  EXPECT_EQ(WalletManager::Instance().OwedCoins(), 0);
}

TEST_F(Rewards, TheFreeRowOfTheLivesOfferIsGrantedOnce) {
  Node& row = Stage::Current().SceneRoot().AddChild("row");
  LiveItem& item = row.Add<LiveItem>();
  item.heartImg = row.AddChild("heart");
  item.liveTxt = row.AddChild("live").Add<Text>("", 40);
  item.priceTxt = row.AddChild("price").Add<Text>("", 40);
  int folds = 0;
  // A price of 0 makes the row free. The callback counts the grants: the second click must not run
  // it again, and the claim is kept in the preferences.
  item.Setup(5, 0, [&] { ++folds; });
  EXPECT_EQ(item.priceTxt->text, "FREE");
  item.OnBuyClick();
  item.OnBuyClick();
  EXPECT_EQ(folds, 1);
  EXPECT_EQ(CPlayerPrefs::GetInt("is_claim_free_live"), 1);
  // The same row now costs 300. With 200 coins the click takes nothing; once 400 are added, 600 -
  // 300 leaves 300.
  item.Setup(2, 300, nullptr);
  item.OnBuyClick();
  EXPECT_EQ(Coins(), 200) << "too few coins buy nothing";
  WalletManager::Instance().AddCoins(400);
  item.OnBuyClick();
  EXPECT_EQ(Coins(), 300) << "a paid row takes its price at once";
}

TEST_F(Rewards, ACoinCounterCountsUpAndShowsASpendingAtOnce) {
  Node& node = Stage::Current().SceneRoot().AddChild("CoinGroup");
  CoinGroup& counter = node.Add<CoinGroup>();
  counter.text = node.Add<Text>("", 40);
  Step();
  EXPECT_EQ(counter.text->text, "200");
  // A gain is counted up over time: one Step later the text has not reached 300, and 0.6 s after
  // that it has. A spending shows without a Step, 300 - 250 = 50.
  WalletManager::Instance().AddCoins(100);
  Step();
  EXPECT_NE(counter.text->text, "300");
  Wait(0.6);
  EXPECT_EQ(counter.text->text, "300");
  WalletManager::Instance().ConsumeCoins(250);
  EXPECT_EQ(counter.text->text, "50");
}

}  // namespace
}  // namespace mirelune
