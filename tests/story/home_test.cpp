/*
 * Drives the home screen as a player does, by taps, the back key and launches, and reads the
 * result from the scene, the top dialog, the stored preferences and the logged events. Start
 * leaves a settled screen; with false as its second argument, or after StartWith, the day's reward
 * may still stand over it, and TakeReward comes before the taps on the screen. Several tests leave
 * home and return, or restart, to tell what happens once a day from what happens once a run or
 * once a visit.
 */
#include "story/home/home_controller.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <vector>

#include <set>

#include "catalog/wallet/wallet_manager.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "play/challenge/challenge_controller.h"
#include "story/home/home_anim.h"
#include "story_test.h"
#include "templates/story/home_scene.h"

namespace mirelune {
namespace {

class Home : public StoryTest {
 protected:
  // Call it only while the home screen stands, since the controller belongs to that scene.
  HomeController& Controller() {
    HomeController* home = Find<HomeController>();
    EXPECT_NE(home, nullptr);
    return *home;
  }
  bool PlayShown() { return player->Sees("playButton"); }
  // The buttons that are not the controller's own (the way out, for a mouse, the editor and the
  // search) come in with the controls: how clear each one is, 0 while it takes no tap.
  std::vector<float> OtherButtons() {
    std::vector<float> alphas;
    for (const char* name : {"HandleBackEvent", "OnEditorClick", "OnSeekClick"}) {
      Node* button = Stage::Current().Root().FindBelow(name);
      const FadeGroup* fade = button ? button->Get<FadeGroup>() : nullptr;
      // 0 for a button that is missing, hidden or deaf to taps, 1 for one without a fade group,
      // and otherwise the group's alpha.
      alphas.push_back(
          button && button->IsShown() && (!fade || fade->takesHits) ? (fade ? fade->alpha : 1) : 0);
    }
    return alphas;
  }
};

TEST_F(Home, AFirstStartGivesTheDaysCoinsOnceAndRecordsThemAtOnce) {
  Start({}, false);
  EXPECT_EQ(player->TopDialog(), "RewardDialog");
  EXPECT_GT(Pref("LAST_GET_VIP_REWARD_COIN_TIME"), 0) << "recorded when it opens, not when taken";
  // Read while the dialog is open: the coins are added on taking them, though the day is already
  // recorded.
  const int before = WalletManager::Instance().Coins();
  TakeReward();
  EXPECT_EQ(WalletManager::Instance().Coins(), before + HomeController::DailyRewardCoins);

  Go([] { SceneNavigator::GotoChapterList(false); });
  Go(SceneNavigator::GoHome);
  EXPECT_EQ(player->TopDialog(), "") << "once a day, not once a visit";
  // The restart keeps the stored preferences, so the recorded time still counts.
  player->Restart();
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "") << "nor once a run";
}

// Home's pictures are decoded beside the window's opening, from the list that home gives; one
// missing from the list is decoded in the middle of the first frame instead, which then comes late.
TEST_F(Home, ListsEveryPictureThatItShowsToBeDecodedAhead) {
  Start();
  std::set<const Texture*> listed;
  for (const std::string& path : HomeScenePictures()) {
    // Pictures are compared by address, which relies on Content giving the same texture each time
    // a path is loaded.
    listed.insert(Content::Current().LoadSprite(path).texture.get());
  }
  int shown = 0;
  for (const Image* image : Stage::Current().SceneRoot().GetAllInChildren<Image>()) {
    // An image without a texture has nothing to decode.
    if (!image->sprite.texture) continue;
    ++shown;
    EXPECT_TRUE(listed.contains(image->sprite.texture.get()))
        << image->Owner().name << " shows a picture that home does not list";
  }
  // Guards against passing with nothing checked.
  EXPECT_GT(shown, 10);
}

TEST_F(Home, TheIntroPlaysOnceARunAndTheControlsFadeInAfterIt) {
  // Launch and a short wait, so that the screen is seen while its intro still runs.
  Launch();
  player->Wait(0.6);  // The home screen has just come in.
  EXPECT_EQ(player->Scene(), "Home");
  EXPECT_FALSE(PlayShown()) << "the controls wait for the intro";
  EXPECT_THAT(OtherButtons(), testing::Each(0)) << "and so do the other buttons";
  player->Wait(Settling);
  EXPECT_TRUE(HomeAnim::IsDisplayed()) << "the intro plays on behind the day's reward";
  TakeReward();
  player->Wait(Settling);
  EXPECT_TRUE(PlayShown());
  EXPECT_THAT(OtherButtons(), testing::Each(1)) << "the other buttons come in with the controls";

  Go([] { SceneNavigator::GotoChapterList(false); });
  SceneNavigator::GoHome();
  player->Wait(0.6);
  EXPECT_TRUE(PlayShown()) << "a second visit has no intro";
  EXPECT_THAT(OtherButtons(), testing::Each(1));
  // The flag of the run, cleared by the first visit; the restart below brings the intro back.
  EXPECT_EQ(Reg::Current().IsFirstEnterHomePage, false);

  player->Restart();
  player->Wait(0.6);
  EXPECT_FALSE(PlayShown()) << "a new run plays it again";
}

TEST_F(Home, TheHostsSplashGoesWhenTheHomeScreenStandsAlsoOnANotificationLaunch) {
  const auto splashHidden = [this] {
    const Json calls = player->Calls();
    for (const Json& call : calls.Items()) {
      if (call["method"].AsString() == "hideAndroidSplash") return true;
    }
    return false;
  };
  Start();
  EXPECT_TRUE(splashHidden());
  // This launch passes straight on to a level, so the splash has to be hidden on the way there.
  Start({.notification = "chapter"});
  EXPECT_EQ(player->Scene(), "Game");
  EXPECT_TRUE(splashHidden()) << "nothing in the level would hide it";
}

TEST_F(Home, ThePlayDayIsLoggedOnTheRunsFirstVisitOnly) {
  Start();
  EXPECT_EQ(Pref("login_daynum"), 1);
  const std::string day = player->Prefs()["last_record_login_datetime"].AsString();
  Go([] { SceneNavigator::GotoChapterList(false); });
  // An old date is planted, since a second log on the same day could not be told from the first.
  // If the visit logged again, it would be overwritten.
  player->Set("last_record_login_datetime", Json("2020-01-01 00:00:00"));
  Go(SceneNavigator::GoHome);
  EXPECT_EQ(player->Prefs()["last_record_login_datetime"].AsString(), "2020-01-01 00:00:00");
  EXPECT_FALSE(day.empty());
}

TEST_F(Home, PlayEntersTheCurrentLevel) {
  StartWith({{"current_chapter", Json(1)}, {"current_lvl", Json(3)}, {"passed_lvl", Json(2)}});
  TakeReward();
  player->Tap("playButton");
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "Game");
  // Entering by the button leaves the pointer where it was.
  EXPECT_EQ(Pref("current_lvl"), 3);
  const std::vector<std::string> events = TakeEvents();
  EXPECT_NE(std::ranges::find(events, "Home_start"), events.end());
}

struct Notice {
  const char* kind;
  int freeHints;  // After the launch; a first start has one.
};

class NotificationLaunch : public Home, public testing::WithParamInterface<Notice> {};

TEST_P(NotificationLaunch, GoesStraightIntoTheLevelOnceARun) {
  Start({.notification = GetParam().kind}, false);
  EXPECT_EQ(player->Scene(), "Game");
  // The hint notice brings one hint on top of the first start's, 1 + 1 = 2; the other kinds bring
  // none.
  EXPECT_EQ(Pref("free_hint_count", 1), GetParam().freeHints);
  EXPECT_FALSE(player->Prefs().Has("LAST_GET_VIP_REWARD_COIN_TIME")) << "no daily reward now";
  EXPECT_TRUE(Music().ends_with("Sounds/level_music.ogg")) << Music();

  Go(SceneNavigator::GoHome);
  EXPECT_EQ(player->Scene(), "Home") << "the host still says so, but the launch is honoured once";
  EXPECT_EQ(Pref("free_hint_count", 1), GetParam().freeHints);
  EXPECT_TRUE(Music().ends_with("Sounds/home_music.ogg")) << Music();
  // The reward that the launch passed over is offered on the first real visit.
  EXPECT_EQ(player->TopDialog(), "RewardDialog");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotificationLaunch,
                         testing::Values(Notice{"hint", 2}, Notice{"chapter", 1},
                                         Notice{"clue", 1}));

struct Challenge {
  int type;
  int passedChapters;
  bool shown;
};

class ChallengeEntry : public Home, public testing::WithParamInterface<Challenge> {};

TEST_P(ChallengeEntry, ShowsForAKnownTypeOnceTwoChaptersArePassed) {
  // fmt turns doubled braces into single ones, so type 2 gives {"remote": {"challenge_type": 2}}.
  // It is set before the start, when the type is read.
  hostConfig = fmt::format(R"({{"remote": {{"challenge_type": {}}}}})", GetParam().type);
  StartWith({{"passed_chapter", Json(GetParam().passedChapters)},
             {"current_chapter", Json(GetParam().passedChapters + 1)}});
  TakeReward();
  EXPECT_EQ(Controller().isChallengeBtnVisible, GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(ChallengeController::challengeType(), GetParam().type);
  }
}

// Two passed chapters are the threshold, so 2 and 1 are tried with the same type; 0 and 3 are
// unknown types, refused with four chapters passed.
INSTANTIATE_TEST_SUITE_P(Types, ChallengeEntry,
                         testing::Values(Challenge{1, 2, true}, Challenge{2, 3, true},
                                         Challenge{1, 1, false}, Challenge{0, 4, false},
                                         Challenge{3, 4, false}));

// The challenge on offer is the one the start-up check stored with its button, whatever the
// remote configuration says by the time the button is pressed.
TEST_F(Home, TheChallengeButtonOpensTheChallengeTheStartUpCheckStored) {
  hostConfig = R"({"remote": {"challenge_type": 2}})";
  StartWith({{"passed_chapter", Json(2)}, {"current_chapter", Json(3)}});
  TakeReward();
  ASSERT_EQ(ChallengeController::challengeType(), 2);
  // challengeType returns a reference, so this overwrites the stored 2 with a kind that the remote
  // configuration does not name.
  ChallengeController::challengeType() = 1;  // As a check that had read the other kind.
  player->Tap("challengeButton");
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "Challenge");
  EXPECT_EQ(ChallengeController::challengeType(), 1);
}

// The editor is one press away from home, with nobody logged in.
TEST_F(Home, TheEditorButtonOpensTheEditorWithoutALogin) {
  Start();
  TakeEvents();
  player->Tap("OnEditorClick");
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "PhotoEditor");
}

TEST_F(Home, TheBackKeyAsksBeforeLeaving) {
  Start();
  // Empties the event list, so that the comparisons below see only what the dialog logs.
  TakeEvents();
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "QuitDialog");
  // The back key closes the question too, but is logged apart from the button: Exit_close here,
  // Exit_no below.
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Exit_close"});

  player->Back();
  player->Wait(Settling);
  player->Tap("btnBack");
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Exit_no"});
  EXPECT_FALSE(player->HasQuit());

  player->Tap("HandleBackEvent");  // The same question, for a mouse.
  player->Wait(Settling);
  player->Tap("btnQuit");
  EXPECT_TRUE(player->HasQuit());
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Exit_yes"});
}

TEST_F(Home, TheSettingsOpenFromTheirButton) {
  Start();
  TakeEvents();
  player->Tap("settingsButton");
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "SettingDialog");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Home_head_setting"});
}

}  // namespace
}  // namespace mirelune
