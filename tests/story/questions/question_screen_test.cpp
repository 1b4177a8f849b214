// What the question screen does for all three kinds, and the dialogs it leads to: pause, the
// count-down warning, the win crowd, the first result standing, the ways on from a result, the
// answer pages and the reminder.
#include <gmock/gmock.h>

#include <algorithm>

#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "engine/core/time.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/reg.h"
#include "question_test.h"
#include "story/questions/game_base_mode.h"
#include "story/questions/new_mode_game_controller.h"

namespace mirelune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Puts the question screen into chosen moments, mostly by raising the game's own win, fail and
// count-down events instead of solving a picture, then follows the dialogs by tapping their
// buttons. The controller's state, the time scale and the mode's clock show whether play goes on.
// Two things outlast a result: the level pointer in the preferences and the first-failure flag in
// Reg, which decides what a lost play offers. Sounds and events are taken from running records, so
// tests empty these before the step they want to examine.
class QuestionScreen : public QuestionTest {
 protected:
  NewModeGameController& Controller() { return *Find<NewModeGameController>(); }
  // Taking the effects also clears them, so a call counts the sounds since the one before;
  // otherwise a single tick would be counted at every later second.
  int CountDownSounds() {
    const std::vector<std::string> heard = TakeEffects();
    return static_cast<int>(std::ranges::count_if(
        heard, [](const std::string& file) { return file.find("count_down") != file.npos; }));
  }
  // Reads the stored level pointer, or 1 when none has been stored yet.
  int Pointer() { return Pref("new_mode_current_lvl", 1); }
};

TEST_F(QuestionScreen, WithNoLevelLeftThePlayerGoesBackToTheChapters) {
  Enter(5);  // Past the fourth.
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Chapters");
}

TEST_F(QuestionScreen, TheBackKeyPausesThePlayAndContinueResumesIt) {
  Enter(Workshop);
  player->Wait(2);
  player->Back();
  player->Wait(1);
  EXPECT_EQ(player->TopDialog(), "PauseDialog");
  // Pausing stops both the time scale and the mode's own count; continuing has to bring back the
  // two of them.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Controller().gameMode->isCountingDown);
  player->Tap("btnContinue");
  player->Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Controller().gameMode->isCountingDown);
  EXPECT_EQ(Controller().gameState, GameState::Ready);
}

TEST_F(QuestionScreen, TheLastFiveSecondsFlashAndTickEveryOtherSecond) {
  Enter(Parlour);
  // Drops the sounds made while entering, which do not belong to the count.
  TakeEffects();
  Node& tint = Controller().warningBg->Owner();
  std::vector<int> ticks;
  // The loop takes 31 steps of 0.1 s, about 3 s, which stays within the Parlour's ten seconds of
  // story, so the level's own answer clock does not mix in. It goes one past 0 to show that
  // nothing ticks there.
  for (int left = 29; left >= -1; --left) {
    GameEvents::Current().GameCountDownEvent.Raise(left);
    player->Wait(0.1);
    if (CountDownSounds() > 0) ticks.push_back(left);
    // Checks the tint on both sides of its threshold: hidden at 6, shown at 5.
    if (left == 6 || left == 5) {
      EXPECT_EQ(tint.IsShown(), left == 5) << left << " seconds left";
    }
  }
  EXPECT_THAT(ticks, ElementsAre(5, 3, 1));
  GameEvents::Current().GameFailEvent.Raise();
  EXPECT_FALSE(tint.IsShown()) << "the end of the play stops the flash";
}

// A win after a failure used to play the crowd and open a second result over the first.
TEST_F(QuestionScreen, TheFirstResultStands) {
  Enter(Market);
  // The three endings come at once, with no frame between them, so the first must settle the play
  // as soon as it is raised.
  GameEvents::Current().GameFailEvent.Raise();
  GameEvents::Current().GameWinEvent.Raise();
  GameEvents::Current().GameFailEvent.Raise();
  player->Wait(0.5);  // Past the moment the screen declares itself ready.
  GameEvents::Current().GameWinEvent.Raise();
  player->Wait(3);
  // Matches the whole list, so a second result lying under or over the first would fail it.
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  EXPECT_EQ(Result()->titleText->text, "WRONG ANSWER");
  EXPECT_EQ(Stage::Current().SceneRoot().FindBelow("WinAnimPanel"), nullptr);
}

// Continuing from a pause taken just after a win used to set the clock going again; it then ran
// out under the win's result and opened a lost one over it.
TEST_F(QuestionScreen, APauseAfterTheEndDoesNotRestartThePlay) {
  Enter(Workshop);
  player->Wait(2);
  GameEvents::Current().GameWinEvent.Raise();
  // Pressed before the result has had time to appear, so the pause opens on a play that is already
  // over.
  player->Back();
  player->Wait(0.5);
  ASSERT_EQ(player->TopDialog(), "PauseDialog");
  player->Tap("btnContinue");
  player->Wait(1);
  EXPECT_EQ(Controller().gameState, GameState::GameOver);
  EXPECT_FALSE(Controller().gameMode->isCountingDown);
  // A second way to set the clock going, raised directly; it too must respect the finished state.
  GameEvents::Current().ReliveTimerDialogResume.Raise(false);
  EXPECT_FALSE(Controller().gameMode->isCountingDown);
  // Long enough for a thirty-second clock to run out, had it started again.
  player->Wait(35);
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  EXPECT_EQ(Result()->titleText->text, "CORRECT ANSWER");
}

TEST_F(QuestionScreen, AWinRaisesTheCrowdAndTellsTheResultAMomentLater) {
  Enter(Market);
  GameEvents::Current().GameWinEvent.Raise();
  // The checks fall 0.3, 1.6 and 3 s after the win: the crowd is up without a dialog, then the
  // result is shown, then the crowd has been removed.
  player->Wait(0.3);
  Node* crowd = Controller().canvas->FindBelow("proivt");
  ASSERT_NE(crowd, nullptr);
  EXPECT_NEAR(crowd->anchoredPosition.y, -20, 0.01);
  EXPECT_THAT(player->Dialogs(), IsEmpty());
  player->Wait(1.3);
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  player->Wait(1.4);
  EXPECT_EQ(Stage::Current().SceneRoot().FindBelow("WinAnimPanel"), nullptr);
  EXPECT_EQ(Controller().gameState, GameState::GameOver);
}

// The result dialog after each kind of ending, once its buttons have come into view.
struct Ending {
  const char* what;
  bool isWin;
  bool isFirstFailure;
  const char* title;
  // Leaves out OnBackBtnClicked, which every ending has and the test adds itself.
  std::vector<std::string> buttons;
  bool message;
};

class Results : public QuestionScreen, public testing::WithParamInterface<Ending> {};

TEST_P(Results, EachEndingOffersItsOwnWaysOn) {
  const Ending& ending = GetParam();
  // Kept equal to the value in the context, so the dialog sees the same answer whichever of the
  // two it reads.
  Reg::Current().isNewModePlayFirstFail = ending.isFirstFailure;
  const NewModeLevelInfo level = *LevelManager::Instance().GetNewModeLevelInfo(1);
  DialogUtil::ShowDialogWithContext(
      "NewModeResultDialog",
      NewModeResultDialogContext(level, ending.isWin, ending.isFirstFailure));
  // The title is there early, but the buttons arrive later; they are read 3.6 s after opening.
  player->Wait(0.4);
  EXPECT_EQ(Result()->titleText->text, ending.title);
  player->Wait(3.2);
  std::vector<std::string> buttons = ending.buttons;
  buttons.emplace_back("OnBackBtnClicked");
  // The order is free but the set is exact, so a button that should stay hidden fails the test as
  // surely as a missing one.
  EXPECT_THAT(ResultButtons(), UnorderedElementsAreArray(buttons));
  EXPECT_EQ(Result()->messageContainer->Owner().IsShown(), ending.message);
  if (ending.message) {
    EXPECT_EQ(Result()->messageText->text, "Next Hiddent Level in next chapter");
  }
  EXPECT_THAT(TakeEvents(),
              testing::Contains(ending.isWin ? "Kp7_level_win_show" : "Kp7_level_fail_show"));
}

// The first failure offers no answer button, just a large retry or giving up; the answer comes
// with a win or a later failure. The first field becomes part of the test's name, so it may hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Endings, Results,
    testing::Values(Ending{"win",
                           true,
                           true,
                           "CORRECT ANSWER",
                           {"OnTopRetryBtnClicked", "OnAnswerClick", "OnContinueClicked"},
                           true},
                    Ending{"firstfailure",
                           false,
                           true,
                           "WRONG ANSWER",
                           {"largeRetryBtn", "OnGiveupBtnClicked"},
                           false},
                    Ending{"laterfailure",
                           false,
                           false,
                           "WRONG ANSWER",
                           {"OnRertyBtnClicked", "OnAnswerClick", "OnGiveupBtnClicked"},
                           true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(QuestionScreen, RetryingAFailurePlaysAgainAndGivingUpMovesOn) {
  Enter(Parlour);
  GameEvents::Current().GameFailEvent.Raise();
  player->Wait(1.5);
  // Empties the record, so that the check after the tap finds what the retry itself sent.
  TakeEvents();
  player->Tap("largeRetryBtn");
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "NewModeGame");
  // Cleared by the retry, which makes the next loss a later failure with its own buttons.
  EXPECT_FALSE(Reg::Current().isNewModePlayFirstFail);
  EXPECT_EQ(Pointer(), Parlour) << "a retry plays the same level";
  EXPECT_THAT(TakeEvents(), testing::Contains("Kp7_level_fail_retry"));

  GameEvents::Current().GameFailEvent.Raise();
  // Waits longer than after the first failure, so that the give-up button has come into view.
  player->Wait(3.5);
  player->Tap("OnGiveupBtnClicked");
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Chapters");
  // Giving up moves on to the next level, whose first loss must count as a first failure again.
  EXPECT_TRUE(Reg::Current().isNewModePlayFirstFail);
  EXPECT_EQ(Pointer(), Market);
  EXPECT_THAT(TakeEvents(), testing::Contains("Kp7_level_fail_giveup"));
}

TEST_F(QuestionScreen, TheBackKeyOnAResultGoesOnWithoutAWord) {
  Enter(Pier);
  GameEvents::Current().GameWinEvent.Raise();
  player->Wait(2);
  // Takes away what the win sent; without this the check for silence below would find it.
  TakeEvents();
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Chapters");
  EXPECT_TRUE(Music().ends_with("Sounds/home_music.ogg")) << "the level's music ends with it";
  // Pier is the fourth level, so finishing it leaves the pointer at 5, one past the last.
  EXPECT_EQ(Pointer(), 5);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  player->Set("new_mode_current_lvl", Json(5));
  // Recording again from 5 must stay at 5 and not count on to 6.
  LevelManager::Instance().RecordNewModeLevel();
  EXPECT_EQ(LevelManager::Instance().NewModeCurrentLevel(), 5) << "the pointer stops past the last";
}

TEST_F(QuestionScreen, TheAnswerIsToldPageByPage) {
  const NewModeLevelInfo level = *LevelManager::Instance().GetNewModeLevelInfo(1);
  auto* dialog = DialogUtil::ShowDialogWithContext(
      "NewModeAnswerDialog",
      NewModeAnswerDialogContext(level, StoryAssetsManager::GetAnswerPrefab(level.Id)));
  player->Wait(1);
  auto& answer = *dynamic_cast<NewModeAnswerDialog*>(dialog);
  ASSERT_NE(answer.answerController, nullptr);
  // Gives the index of the first active page. With no page active it gives the number of pages,
  // which matches none of the expected values.
  const auto page = [&answer] {
    const std::vector<Ref<Node>>& pages = answer.answerController->answers.All();
    return std::ranges::find_if(pages, [](const Ref<Node>& node) { return node->IsActive(); }) -
           pages.begin();
  };
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(answer.answerText->text, level.AnswerText[0]);
  player->Tap("OnNextClick");
  player->Wait(0.6);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(answer.answerText->text, level.AnswerText[1]);
  player->Tap("OnNextClick");
  player->Wait(0.6);
  EXPECT_EQ(page(), 0) << "the pages start again";
  EXPECT_EQ(answer.answerText->text, level.AnswerText[0]);
  player->Back();
  player->Wait(1);
  EXPECT_THAT(player->Dialogs(), IsEmpty());

  // Without pages the words still show, and next changes nothing.
  dialog = DialogUtil::ShowDialogWithContext("NewModeAnswerDialog",
                                             NewModeAnswerDialogContext(level, nullptr));
  player->Wait(1);
  auto& bare = *dynamic_cast<NewModeAnswerDialog*>(dialog);
  player->Tap("OnNextClick");
  player->Wait(0.6);
  EXPECT_EQ(bare.answerText->text, level.AnswerText[0]);
  // Works on a copy, so that level keeps its words.
  NewModeLevelInfo silent = level;
  silent.AnswerText.clear();
  // Closed directly and not by the back key; bare must not be used after this.
  bare.Close();
  player->Wait(1);
  DialogUtil::ShowDialogWithContext("NewModeAnswerDialog",
                                    NewModeAnswerDialogContext(silent, nullptr));
  player->Wait(1);
  EXPECT_FALSE(player->Sees("OnNextClick")) << "no words, no next";
}

TEST_F(QuestionScreen, TheReminderOffersTheLevelOrPutsItOff) {
  const NewModeLevelInfo level = *LevelManager::Instance().GetNewModeLevelInfo(2);
  // Shows the reminder afresh for each of the two answers, since either one leaves for another
  // scene.
  const auto remind = [&] {
    DialogUtil::ShowDialogWithContext("NewModeReminderDialog", NewModeReminderDialogContext(level));
    player->Wait(1.5);
  };
  remind();
  // Taking the events here also clears them, so the next check sees what the answer to the
  // reminder sent.
  EXPECT_THAT(TakeEvents(), testing::Contains("Kp7_level_reminder_show"));
  auto* reminder = dynamic_cast<NewModeReminderDialog*>(Dialog<>::Top());
  ASSERT_NE(reminder, nullptr);
  // The question is optional; a level without one is expected to show an empty title.
  EXPECT_EQ(reminder->titleText->text, level.Question.value_or(""));
  EXPECT_NE(reminder->rawImage->texture, nullptr) << "the question picture";
  // Compared with a tolerance, as the scale is the end of an animation that the 1.5 s wait lets
  // finish.
  EXPECT_NEAR(reminder->hiddenLevelMask->Owner().scale.x, 1, 0.01) << "the seal has come down";
  player->Tap("OnCancleClicked");
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Chapters");
  EXPECT_EQ(Pointer(), 2);
  EXPECT_THAT(TakeEvents(), testing::Contains("Kp7_level_reminder_close"));

  remind();
  player->Tap("OnPlayClicked");
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "NewModeGame");
  EXPECT_THAT(TakeEvents(), testing::Contains("Kp7_level_reminder_play"));
}

}  // namespace
}  // namespace mirelune
