/*
 * Plays the whole game against a host set up by a small host.json and checks what passes between
 * the two: videos, gift links, feedback and ratings. The fixture writes that file, and each test
 * starts its own player on it, with the game's data in a subfolder beside it. Tests act through
 * taps, shown dialogs and bridge messages, then judge by the host methods called, the saved
 * settings, the coins and the toasts. Asking for the calls also empties their list, so several
 * tests ask once and drop the answer just before the step they want to judge.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/core/time.h"
#include "engine/data/files.h"
#include "engine/ui/image.h"
#include "host/feedback/feedback_dialog.h"
#include "host/feedback/rate_us_dialog.h"
#include "story/home/home_controller.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr const char* GiftLink = "mirelune://giftcode?code=SPRING";

class HostJourney : public testing::Test {
 protected:
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a test calls Play. Members are built before the constructor's body, so the folder is
  // already there to write into.
  HostJourney() { std::ofstream(folder / "host.json") << R"({"giftCodes": {"SPRING": 500}})"; }

  std::unique_ptr<Player> Play(std::string link = {}) {
    auto player =
        std::make_unique<Player>(Player::Setup{.options = {.data = folder / "data",
                                                           .hostConfig = folder / "host.json",
                                                           .link = std::move(link)},
                                               .scale = 0.25f});
    player->Wait(1);  // The home screen comes in behind the scene change's overlay.
    return player;
  }

  // The host methods called since last asked, in order.
  static std::vector<std::string> Methods(Player& player) {
    std::vector<std::string> methods;
    // Kept in a named variable so that the calls outlive the loop that walks through them.
    const Json calls = player.Calls();
    for (const Json& call : calls.Items()) methods.push_back(call["method"].AsString());
    return methods;
  }

  static bool Called(const std::vector<std::string>& methods, const std::string& method) {
    return std::ranges::find(methods, method) != methods.end();
  }

  static int Coins() { return WalletManager::Instance().Coins(); }

  // Typing names no field of its own: the tap before it chooses where the text goes.
  static void TypeInto(Player& player, const std::string& field, const std::string& text) {
    player.Tap(field);
    player.Type(text);
  }

  ScratchFolder folder;
};

TEST_F(HostJourney, AVideoWatchedToTheEndRewardsAndLoadsTheNext) {
  auto player = Play();
  // The day's reward holds the game's time itself; the video is watched from a bare home.
  PastTheGreetings(*player);
  player->Show("RewardedVideo");
  player->Wait(0.1);
  EXPECT_TRUE(player->Sees("closeButton"));
  EXPECT_EQ(Time::Scale(), 0);  // The game stands still behind the video.
  // Drops the calls made so far, so that the loadAd found below comes from the video's end and not
  // from the start of the game.
  player->Calls();

  // With the 0.1 waited above this makes 3.3 seconds, just past the video's end.
  player->Wait(3.2);
  EXPECT_FALSE(player->Sees("closeButton"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(player->Prefs()["appevent_reward_video"].AsInt(), 1);
  const std::vector<std::string> after = Methods(*player);
  EXPECT_TRUE(Called(after, "isLoadAdOnVideoClose"));
  EXPECT_TRUE(Called(after, "loadAd"));
}

TEST_F(HostJourney, AVideoClosedEarlyGivesNoReward) {
  auto player = Play();
  // The day's reward holds the game's time itself; the video is watched from a bare home.
  PastTheGreetings(*player);
  player->Show("RewardedVideo");
  player->Wait(1);
  player->Tap("closeButton");
  player->Wait(0.2);
  EXPECT_FALSE(player->Sees("closeButton"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(player->Prefs().Has("appevent_reward_video"));
  // Waits on until 4.2 seconds after the video opened, past the point where an unclosed one would
  // have ended, so that a reward arriving late would show up too.
  player->Wait(3);
  EXPECT_FALSE(player->Prefs().Has("appevent_reward_video"));
  EXPECT_TRUE(Called(Methods(*player), "loadAd"));
}

// The dialogs that stop the game's time keep it stopped when a video closes behind them: only
// their own close lets the game behind them go on.
TEST_F(HostJourney, ADialogThatStopsTheGameKeepsItStoppedWhenAVideoCloses) {
  auto player = Play();
  PastTheGreetings(*player);
  for (const char* dialog : {"RewardDialog", "SpinRewardDialog", "GetCoinsDialog"}) {
    SCOPED_TRACE(dialog);
    player->Show(dialog);
    player->Wait(1);
    ASSERT_EQ(player->TopDialog(), dialog);
    ASSERT_EQ(Time::Scale(), 0);
    // The host's two messages are sent straight to the bridge, without opening a video over the
    // dialog, so the dialog stays on top throughout.
    player->Send("AndroidAdBridge", "OnVideoShown");
    player->Send("AndroidAdBridge", "OnVideoClosed");
    player->Wait(0.1);
    EXPECT_EQ(Time::Scale(), 0) << "the game ran on behind the dialog";
    // Closes until no dialog is left, so that the next name in the list starts from a home screen
    // with its time running.
    while (!player->TopDialog().empty()) {
      player->Back();
      player->Wait(2);
    }
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(HostJourney, AGiftLinkPaysItsCoinsOncePerInstall) {
  auto player = Play(GiftLink);
  ASSERT_TRUE(player->Sees("OnCollect"));
  // Read while the gift box is open and nothing is collected yet, so the sum below must account
  // for both the 500 of SPRING and the day's reward.
  const int before = Coins();
  player->Tap("OnCollect");
  player->Back();  // A second close grants nothing more; it closes the day's reward below.
  player->Wait(3);
  const int daily = HomeController::DailyRewardCoins;  // A first start's reward comes too.
  EXPECT_EQ(Coins(), before + 500 + daily);
  EXPECT_FALSE(player->Sees("OnCollect"));

  // The restart meets the same link again over the same data folder. The refusal has to come from
  // what was kept of the first use, and the unchanged total also shows that the day's reward is
  // not paid twice.
  player->Restart();
  player->Wait(1);
  EXPECT_FALSE(player->Sees("OnCollect"));
  EXPECT_EQ(player->Toasts().back(), "This gift code has been used already.");
  EXPECT_EQ(Coins(), before + 500 + daily);
}

TEST_F(HostJourney, AGiftLinkWithoutACodeOpensNothing) {
  // One link for each way to miss: no query at all, a query under another key, no scheme, and
  // another host name with a valid code.
  for (const char* link : {"mirelune://giftcode", "mirelune://giftcode?gift=SPRING", "giftcode",
                           "mirelune://other?code=SPRING"}) {
    SCOPED_TRACE(link);
    auto player = Play(link);
    EXPECT_FALSE(player->Sees("OnCollect"));
    // No calls were dropped since the start, so this covers the opening of the link itself: it
    // must be turned away before the host is asked about a code.
    EXPECT_FALSE(Called(Methods(*player), "verifyGiftCode"));
  }
}

TEST_F(HostJourney, AnUnknownCodeIsRefusedWithTheHostsWords) {
  // The fixture's host.json lists SPRING alone, so WINTER is well formed but unknown to the host.
  auto player = Play("mirelune://giftcode?code=WINTER");
  EXPECT_FALSE(player->Sees("OnCollect"));
  EXPECT_EQ(player->Toasts().back(), "This gift code is not valid.");
}

TEST_F(HostJourney, FeedbackIsSentWithTheNameKeptForNextTime) {
  auto player = Play();
  player->Show("FeedbackDialog");
  player->Wait(1);
  TypeInto(*player, "nameInputField", "Wren");
  TypeInto(*player, "wordInputField", "The clock hands are hard to see");
  player->Calls();
  player->Tap("OnSubmitClicked");
  player->Wait(1);
  EXPECT_FALSE(player->Sees("OnSubmitClicked"));
  EXPECT_EQ(player->Prefs()["feedback_input_name"].AsString(), "Wren");

  bool sent = false;
  const Json calls = player->Calls();
  for (const Json& call : calls.Items()) {
    if (call["method"].AsString() != "sendEvents") continue;
    // Name and words travel as a single argument joined by two underscores, the same text that the
    // analytics label below must carry.
    sent = call["args"] == Json::Array({"edit", "12", "Wren__The clock hands are hard to see"});
  }
  EXPECT_TRUE(sent);
  const std::optional<std::string> log = ReadFile(folder / "data/analytics.jsonl");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find(R"("label":"Wren__The clock hands are hard to see")"), std::string::npos);

  // Opened a second time, so that the name must come back from the saved settings into a new
  // dialog's field.
  player->Show("FeedbackDialog");
  player->Wait(1);
  const auto* dialog = Dialog<>::Top() ? dynamic_cast<FeedbackDialog*>(Dialog<>::Top()) : nullptr;
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->nameInputField->Value(), "Wren");
}

TEST_F(HostJourney, FiveStarsLeadToTheStoreAndFewerToTheFeedbackChannel) {
  auto player = Play();
  player->Show("RateUsDialog");
  player->Wait(1);
  player->Tap("OnStarClick5");
  player->Wait(1);
  EXPECT_TRUE(player->Sees("RateUsFiveStar"));
  const auto* rating = dynamic_cast<RateUsDialog*>(Dialog<>::Top());
  ASSERT_TRUE(rating);
  for (const auto& star : rating->stars) {
    // With five stars given, all of them must wear the second sprite, not just the one tapped.
    EXPECT_EQ(star->Owner().Get<Image>()->sprite, rating->sprites[1]);
  }
  player->Tap("OnStarClick3");  // Fewer stars later keep the store's panel.
  player->Wait(1);
  // Clears the calls made by choosing stars, so that the store call below can be put down to the
  // panel's own button.
  player->Calls();
  player->Tap("RateUsFiveStar");
  player->Wait(1);
  EXPECT_TRUE(Called(Methods(*player), "gotoGooglePlayPage"));
  EXPECT_EQ(player->Toasts().back(), "There is no store page to open on this computer.");
  EXPECT_FALSE(player->Sees("RateUsFiveStar"));

  // A fresh dialog is needed for the low rating, since the first one keeps the store's panel once
  // five stars were given. Two stars and a submit must then reach sendFeedback, with a toast that
  // differs from the store's.
  player->Show("RateUsDialog");
  player->Wait(1);
  player->Tap("OnStarClick2");
  player->Wait(1);
  player->Tap("submit");
  player->Wait(1);
  EXPECT_TRUE(Called(Methods(*player), "sendFeedback"));
  EXPECT_EQ(player->Toasts().back(), "There is no feedback address on this computer.");
}

}  // namespace
}  // namespace mirelune
