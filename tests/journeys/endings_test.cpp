// The ends of score-mode plays and challenge runs played as a player would: pausing, resuming
// and the back key while a play or a run ends open no dialog twice and bring no ended run back,
// and the score mode's other result page shows a play and leads on from it.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <map>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/progress_bar.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_timer.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
#include "play/score/done_game_dialog.h"
#include "play/score/flexible_game_controller.h"
#include "play/score/score_dialogs.h"
#include "support/play_screens.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

enum class Input { PauseButton, BackKey, Resume };

std::string Named(Input input) {
  switch (input) {
    case Input::PauseButton:
      return "the pause button";
    case Input::BackKey:
      return "the back key";
    case Input::Resume:
      return "a resume";
  }
  return "";
}

std::string InputName(const testing::TestParamInfo<Input>& info) {
  switch (info.param) {
    case Input::PauseButton:
      return "PauseButton";
    case Input::BackKey:
      return "BackKey";
    case Input::Resume:
      return "Resume";
  }
  return "";
}

// What both screens share: the input, and the dialogs open.
class Ending {
 protected:
  explicit Ending(const std::function<Player::Setup(const ScratchFolder&)>& setup)
      : player(setup(folder)) {
    player.Wait(1.5);
  }

  void Give(Input input) {
    switch (input) {
      case Input::PauseButton:
        player.Tap("OnPauseClick");
        break;
      case Input::BackKey:
        player.Back();
        break;
      case Input::Resume:
        GameEvents::Current().GameResumeEvent.Raise();
        break;
    }
  }

  // No dialog is open twice, and no pause is open at all.
  void ExpectNoDialogTwice(const std::string& when) {
    std::map<std::string, int> seen;
    for (const std::string& name : player.Dialogs()) {
      EXPECT_EQ(++seen[name], 1) << name << " is open twice " << when;
      EXPECT_THAT(name, testing::Not(testing::HasSubstr("Pause"))) << when;
    }
  }

  ScratchFolder folder;
  Player player;
};

// Score mode.

class ScorePlay : public Ending, protected ScoreScreen {
 protected:
  ScorePlay()
      : Ending([](const ScratchFolder& folder) {
          return Player::Setup{.options = {.data = folder.Path() + "/data",
                                           .hostConfig = folder.Write(
                                               "host.json", R"({"remote": {"score_mode": 1}})")},
                               .scale = 0.25f};
        }) {}

  void Enter(int chapter, int level) {
    SceneNavigator::GotoLevel(chapter, level);
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    for (int i = 0; i < 40 && Controller() && Area().IsBlocked(); ++i) player.Wait(0.5);
    ASSERT_NE(Controller(), nullptr);
    ASSERT_EQ(Controller()->gameState, GameState::Ready);
  }

  void Find(int count) {
    const std::vector<PictureAnswer*> answers = Area().answers;
    for (int i = 0; i < count && i < static_cast<int>(answers.size()); ++i) {
      player.Tap(OnScreen(answers[i]->Position));
      player.Wait(0.3);
    }
  }
  int Differences() { return static_cast<int>(Area().answers.size()); }

  // A place of the picture far from every difference.
  void Miss() {
    player.Tap(OnScreen(FarthestFromDifferences(Area())));
    player.Wait(0.3);
  }

  // The result page, past the rating it asks for now and then.
  void WaitForResultPage() {
    for (int i = 0; i < 20 && player.TopDialog() != "FlexibleWinDialog"; ++i) {
      if (player.TopDialog() == "RateUsDialog") player.Back();
      player.Wait(0.25);
    }
  }
};

class ScoreEnding : public ScorePlay, public testing::TestWithParam<Input> {};

TEST_P(ScoreEnding, InputWhileAPlayEndsOpensNoPauseAndNoDialogTwice) {
  const Input input = GetParam();

  // In the two seconds between the last find and the result page.
  Enter(1, 2);
  Find(Differences());
  ASSERT_TRUE(Controller()->isDone);
  Give(input);
  player.Wait(0.5);
  Give(input);
  ExpectNoDialogTwice("after the last find, with " + Named(input));
  EXPECT_EQ(Controller()->gameState, GameState::GameOver);
  player.Wait(2);
  WaitForResultPage();
  EXPECT_EQ(player.TopDialog(), "FlexibleWinDialog") << Named(input);
  ExpectNoDialogTwice("on the result page");

  // While the page's stars fly in: the back key leads to the levels once, and so does a tap where
  // the pause button was, which the page's own way back covers; nothing else acts.
  Give(input);
  Give(input);
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  ExpectNoDialogTwice("while the stars fly in, with " + Named(input));
  if (input == Input::BackKey || input == Input::PauseButton) {
    EXPECT_EQ(Scenes::Current().ActiveName(), SceneNavigator::Levels);
  } else {
    EXPECT_EQ(player.TopDialog(), "FlexibleWinDialog");
    EXPECT_EQ(Controller()->gameState, GameState::GameOver);
  }

  // After the third wrong tap.
  Enter(1, 3);
  Miss();
  Miss();
  Miss();
  ASSERT_EQ(player.TopDialog(), "GameFailDialog");
  if (input != Input::BackKey) {
    Give(input);
    player.Wait(0.5);
    ExpectNoDialogTwice("after the third wrong tap, with " + Named(input));
    EXPECT_EQ(player.TopDialog(), "GameFailDialog");
    EXPECT_EQ(Controller()->gameState, GameState::GameOver);
    EXPECT_TRUE(Area().IsBlocked()) << "the failed play takes no more taps";
  }
}

INSTANTIATE_TEST_SUITE_P(EachInput, ScoreEnding,
                         testing::Values(Input::PauseButton, Input::BackKey, Input::Resume),
                         InputName);

// The other result page.

class DoneGamePage : public ScorePlay, public testing::Test {};

TEST_F(DoneGamePage, ShowsThePlayFillsTheChapterBarAndLeadsOn) {
  Enter(1, 2);
  const int differences = Differences();
  Find(differences - 1);
  player.Tap("OnDoneClickEvent");
  player.Wait(0.5);
  WaitForResultPage();
  std::shared_ptr<LevelRecorder> recorder = Controller()->levelRecorder;
  ASSERT_TRUE(recorder && recorder->isAdvances);
  FlexibleWinDialog* won = Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->levelTitle->text, "LEVEL 2") << "the page names the slot played, not the next";

  const auto open = [&](bool chapterEnd) {
    DoneGameDialogContext context;
    context.levelRecorder = recorder;
    context.isChapterEnd = chapterEnd;
    DialogUtil::ShowDialogWithContext(DoneGameDialog::TemplateName, context);
    player.Wait(0.2);
    return Stage::Current().Root().GetInChildren<DoneGameDialog>();
  };
  DoneGameDialog* page = open(false);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->levelTxt->text, "LEVEL 2");
  EXPECT_EQ(page->thisAnswerTxt->text, "x " + std::to_string(differences - 1));
  EXPECT_EQ(page->evaluateTxt->text, "Didn't find all the differences");
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  EXPECT_EQ(page->guideCountTxt->text, std::to_string(progress.GetChapterTotalAnswerCount(1)));
  const ProgressBar& bar = *page->chapterProgressBar->progressBar;
  const auto filled = [&bar] { return bar.progressImg->Width(); };
  const float before = filled();
  EXPECT_EQ(page->currentCount, recorder->lastTotalAnswerCount);

  // A second later the bar fills to the chapter's stars with this play's.
  player.Wait(2.5);
  EXPECT_GT(filled(), before);
  EXPECT_EQ(page->currentCount, progress.GetChapterAnswerCount(1));
  for (const Ref<Node>& button : page->scaleBtn) EXPECT_FLOAT_EQ(button->scale.x, 1) << "popped in";

  // The chapter-goal guide shows once; its tap leads on as Next does, to the next level.
  ASSERT_TRUE(player.Sees("doneGameGuide"));
  player.Tap("doneGameGuide");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  ASSERT_EQ(Scenes::Current().ActiveName(), SceneNavigator::FlexibleGame);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 3);

  // Retry goes back to the slot played; the back key only closes the page.
  ASSERT_NE(open(false), nullptr);
  player.Wait(3);
  EXPECT_FALSE(player.Sees("doneGameGuide")) << "the guide shows once";
  player.Back();
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "");
  ASSERT_NE(open(false), nullptr);
  player.Wait(3);
  player.Tap("OnRetryClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);

  // At a chapter's end below its standard, Next tells the player so.
  ASSERT_FALSE(progress.IsReachStandard(1));
  ASSERT_NE(open(true), nullptr);
  player.Wait(3);
  player.Tap("OnNextClick");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "NoReachStandardDialog");
}

// The challenge.

class ChallengeRun : public Ending, protected ChallengeScreen {
 protected:
  ChallengeRun()
      : Ending([](const ScratchFolder& folder) {
          return Player::Setup{.options = {.data = folder.Path()}, .scale = 0.25f};
        }) {}

  void Enter(ChallengeType type = ChallengeType::Diminishing) { Open(player, type); }

  void Find() { player.Tap(OnScreen(Board().answer->anchoredPosition)); }
  void Miss() { player.Tap(OnScreen(FarthestCorner(Board()))); }

  // The run is over, its fail dialog open once, its clock still.
  void ExpectRunOver(const std::string& when) {
    ExpectNoDialogTwice(when);
    EXPECT_EQ(player.TopDialog(), "ChallengeTimeOutDialog") << when;
    EXPECT_EQ(Controller()->gameState, GameState::GameOver) << when;
    const float left = Clock().SecondsLeft();
    player.Wait(1);
    EXPECT_FLOAT_EQ(Clock().SecondsLeft(), left) << "the clock stays still " << when;
  }
};

class ChallengeEnding : public ChallengeRun, public testing::TestWithParam<Input> {};

TEST_P(ChallengeEnding, InputWhileABoardEndsOpensNoPauseAndNoDialogTwice) {
  const Input input = GetParam();
  Enter();

  // While the boards change after a find: the next board comes, and its clock runs.
  Find();
  player.Wait(0.6);
  ASSERT_TRUE(Controller()->IsBoardChanging());
  Give(input);
  player.Wait(0.3);
  Give(input);
  ExpectNoDialogTwice("while the boards change, with " + Named(input));
  player.Wait(1.5);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_EQ(Controller()->score, 1);
  const float left = Clock().SecondsLeft();
  player.Wait(1);
  EXPECT_LT(Clock().SecondsLeft(), left) << "the new board's clock runs";

  // While the odd item flashes after a miss, and once the run is over.
  Miss();
  player.Wait(1);
  Give(input);
  player.Wait(1);
  Give(input);
  player.Wait(1.5);
  ExpectRunOver("after a miss, with " + Named(input));
  Give(input);
  player.Wait(0.5);
  ExpectRunOver("with the fail dialog open, with " + Named(input));

  // While it flashes after the clock has run out.
  player.Tap("OnRetryClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(0.5);
  player.Wait(Clock().SecondsLeft() + 0.5);
  Give(input);
  player.Wait(1);
  Give(input);
  player.Wait(2);
  ExpectRunOver("after the time-out, with " + Named(input));
}

INSTANTIATE_TEST_SUITE_P(EachInput, ChallengeEnding,
                         testing::Values(Input::PauseButton, Input::BackKey, Input::Resume),
                         InputName);

// Each way on from the fail dialog, after the hint's dialog was opened and left, and for a type
// without a rule set as for one with: the player ends on home or on a run that plays.
struct WayOn {
  ChallengeType type;
  const char* button;
};
void PrintTo(const WayOn& way, std::ostream* out) { *out << way.button; }

class ChallengeWayOn : public ChallengeRun, public testing::TestWithParam<WayOn> {};

TEST_P(ChallengeWayOn, LeavesAPlayingRunOrHome) {
  const WayOn way = GetParam();
  Enter(way.type);
  WalletManager::Instance().AddCoins(1000);
  player.Tap("OnHintClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "UnlockHintDialog");
  player.Back();  // The clock waits while the hint is offered.
  player.Wait(1);
  player.Wait(Clock().SecondsLeft() + 4);
  ASSERT_EQ(player.Dialogs(), (std::vector<std::string>{"ChallengeTimeOutDialog"}));

  player.Tap(way.button);
  player.Wait(2.5);
  ASSERT_TRUE(player.Settle());
  for (int i = 0; i < 3 && !player.TopDialog().empty(); ++i) {
    player.Back();
    player.Wait(1);
  }
  EXPECT_EQ(player.TopDialog(), "") << way.button;
  if (Scenes::Current().ActiveName() == SceneNavigator::Home) {
    EXPECT_EQ(std::string(way.button), "OnHomeClick");
    return;
  }
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->gameState, GameState::Ready) << way.button;
  const float left = Clock().SecondsLeft();
  player.Wait(1);
  EXPECT_LT(Clock().SecondsLeft(), left) << "the clock runs after " << way.button;
  player.Tap("OnPauseClick");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "ChallengePauseDialog")
      << "the pause button works after " << way.button;
}

INSTANTIATE_TEST_SUITE_P(EachWay, ChallengeWayOn,
                         testing::Values(WayOn{ChallengeType::Diminishing, "OnReviveButtonClick"},
                                         WayOn{ChallengeType::Diminishing, "OnAddTime"},
                                         WayOn{ChallengeType::Diminishing, "OnCloseClick"},
                                         WayOn{ChallengeType::None, "OnReviveButtonClick"},
                                         WayOn{ChallengeType::None, "OnAddTime"},
                                         WayOn{ChallengeType::None, "OnRetryClick"},
                                         WayOn{ChallengeType::None, "OnHomeClick"}),
                         [](const testing::TestParamInfo<WayOn>& info) {
                           return std::string(info.param.type == ChallengeType::None
                                                  ? "NoRules"
                                                  : "Diminishing") +
                                  (info.param.button + 2);
                         });

}  // namespace
}  // namespace mirelune
