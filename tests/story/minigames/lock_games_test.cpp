// Every lock of the clue road played by a player's taps and strokes: a wrong move first where the
// game has one, then the way to open it; the clue is analysed once and opens solved afterwards.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/stage.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/code_lock_dialogs.h"
#include "story/minigames/gesture_code_dialog.h"
#include "story/minigames/pair_lock_dialogs.h"
#include "story/minigames/rotation_dialogs.h"
#include "story/story_test.h"

namespace mirelune {
namespace {

// Plays each lock through the input queue, from a fresh run to the solved view, and then opens the
// same clue again. Open starts a new run on a seed and shows the dialog, a Play function makes the
// moves with the helpers for presses, keys, strokes and gear turns, and the parameterised test
// checks the outcome. The clue and the count of finish actions live in the fixture, so the Play
// functions can check that nothing finishes too early. Two further tests cover the pipe shuffle
// and closing a game with a finger still down.
class LockGames;
// One row of the parameter list. A dialog marked as shuffling is played on seeds 1, 2 and 3, the
// others on seed 1 alone.
struct Game {
  const char* dialog;
  bool shuffles;
  std::function<void(LockGames&)> play;  // A wrong move where there is one, then the solution.
};

class LockGames : public StoryTest {
 public:
  // A fresh run on the seed, past the first level, where the clue mini-games are on.
  void Open(const std::string& dialog, std::uint64_t seed) {
    run.emplace();  // Nothing of an earlier run's solve is left.
    LaunchOptions options;
    options.data = run->Path();
    // The old player has to go first: the assignment below would otherwise build the new one while
    // the old one still ran.
    player.reset();
    player =
        std::make_unique<Player>(Player::Setup{.options = options, .seed = seed, .scale = 0.25f});
    player->Wait(Settling);
    TakeReward();
    player->Set("current_lvl", Json(2));
    // The level is set in a running game, and the restart makes the game start up with it.
    player->Restart();
    player->Wait(Settling);
    // Zeroed for each run, so a test that loops over seeds can expect exactly 1 every time.
    analysed = 0;
    clue = std::make_shared<Clue>();
    clue->LevelId = 104;
    clue->Order = 9;
    clue->Text = "A locked thing.";
    clue->TextAnswer = "What the lock kept.";
    clue->PuzzleDialog = dialog;
    clue->GameGuide = "Open it.";
    Reopen();
  }
  void Reopen() {
    // A failed ASSERT leaves this helper but not its caller; the caller's next Top() then throws
    // if the game is not there.
    ASSERT_TRUE(MiniGameDialog::OpenForClue(clue, [this] { ++analysed; }));
    player->Wait(1);
  }

  template <class T>
  T& Top() {
    T* game = dynamic_cast<T*>(Dialog<>::Top());
    // Thrown rather than asserted, because a function that returns a reference has nothing to
    // return here; GoogleTest reports the exception as a failure.
    if (!game) throw std::runtime_error("the game is not on top");
    return *game;
  }
  // A button takes one press at a time.
  void Press(std::string_view target, int times = 1) {
    for (int i = 0; i < times; ++i) {
      player->Tap(target);
      player->Wait(0.6);
    }
  }
  void Keys(const std::string& digits) {
    for (char digit : digits) Press("key" + std::string(1, digit));
  }
  // One stroke from dot to dot, each given as its column and row from the bottom.
  void Stroke(const std::vector<GridStep>& dots) {
    const auto at = [this](GridStep dot) {
      // Column first, then row: {2, 1} is GestureCodeCell21. The list of dots must not be empty,
      // since the stroke starts at its front.
      return player->CentreOf("GestureCodeCell" + std::to_string(dot.x) + std::to_string(dot.y));
    };
    Vec2 from = at(dots.front());
    player->Down(0, from);
    player->Move(0, from + Vec2{8, 8});
    for (GridStep dot : dots) {
      const Vec2 to = at(dot);
      // For the first dot `from` and `to` are the same, so these moves bring the finger back from
      // the nudge to the dot's centre. After that each gap is crossed in four steps.
      for (int step = 1; step <= 4; ++step) player->Move(0, from + (to - from) * (step / 4.0f));
      from = to;
    }
    player->Up(0);
    player->Wait(0.1);
  }
  // Drags round a gear's centre by `degrees`, anticlockwise on screen when positive.
  void TurnGear(int index, float degrees) {
    const Vec2 centre = player->CentreOf("gear" + std::to_string(index));
    constexpr float Radius = 60;
    const auto point = [&](float angle) {
      const float r = angle * std::numbers::pi_v<float> / 180;
      // The sine is subtracted because y grows downwards here: at 90 degrees the point lies 60
      // above the centre, which makes positive angles anticlockwise.
      return centre + Vec2{Radius * std::cos(r), -Radius * std::sin(r)};
    };
    player->Down(0, point(0));
    // Keeps each move below 15 degrees: 45 degrees gives 4 steps of 11.25. The minimum of 2 covers
    // small turns, where the division gives 0 or 1.
    const int steps = std::max(2, static_cast<int>(std::abs(degrees) / 10));
    for (int i = 1; i <= steps; ++i) player->Move(0, point(degrees * i / steps));
    player->Up(0);
    player->Wait(0.1);
  }
  bool Shows(const Ref<Node>& node) { return node && node->IsShown(); }
  Player& Hand() { return *player; }

  std::optional<ScratchFolder> run;
  std::shared_ptr<Clue> clue;
  int analysed = 0;
};

// The wrong stroke has to leave no line and no lit dot behind, because the right one is then drawn
// on the same board without reopening it. Rows count from the bottom, so the right stroke begins
// at the top left.
void PlayGesture(LockGames& t) {
  GestureCodeDialog& game = t.Top<GestureCodeDialog>();
  t.Stroke({{0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}});  // Five dots of the wrong shape.
  EXPECT_EQ(t.analysed, 0);
  EXPECT_TRUE(game.lineRenderer->points.empty());
  EXPECT_FALSE(game.nodes[1][1].isConnected) << "a wrong stroke goes dark";
  t.Stroke({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
}

// The first try lacks just the last digit of the password, so a matching beginning must not be
// enough.
void PlayLogin(LockGames& t) {
  t.Keys("7395846");
  t.Press("OnLoginClickEvent");
  EXPECT_EQ(t.analysed, 0);
  EXPECT_EQ(t.Top<LoginEmailDialog>().inputField->Value(), "") << "a wrong password is cleared";
  t.Press("OnHelpClickEvent");
  EXPECT_TRUE(t.Hand().Sees("tipsObj"));
  t.Press("inputField");
  t.Keys("73958462");
  t.Press("OnLoginClickEvent");
}

// There is no confirming key: the third figure triggers the check. 845 is wrong and empties the
// answer, and 377 then opens the lock.
void PlayArithmetic(LockGames& t) {
  t.Keys("84");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "84") << "two figures wait for a third";
  t.Keys("5");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "");
  t.Keys("377");
}

void PlayPunchbag(LockGames& t) {
  PunchbagCodeDialog& game = t.Top<PunchbagCodeDialog>();
  for (const char* tile : {"option0", "option1", "option2", "option3"}) t.Press(tile);  // QAET
  // The fourth tile triggers the check, and a wrong word empties the response for the next try.
  EXPECT_EQ(game.responseStr, "");
  EXPECT_TRUE(t.Hand().Sees("optionList/option0")) << "every tile comes back";
  // Starts the right try, which runs option5, option2, option3, option0; the fourth tile brings up
  // the second view.
  t.Press("option5");
  EXPECT_FALSE(t.Hand().Sees("optionList/option5")) << "a tile is used once a try";
  for (const char* tile : {"option2", "option3", "option0"}) t.Press(tile);  // ETQ
  EXPECT_TRUE(t.Shows(game.punchbag2));
  EXPECT_EQ(t.analysed, 0) << "only the paper finishes";
  t.Press("punchbag2/paper");
}

// The wheels must read 9, 3, 7, 1. Wheel 1 goes up four and down one so that both arrows are used,
// and wheel 2 goes down from 0 through 9 and 8 to 7. The door opens on the last turn without any
// confirming press.
void PlayWardrobe(LockGames& t) {
  WardrobeCodeDialog& game = t.Top<WardrobeCodeDialog>();
  t.Press("wheel0/OnBottomClickButton");  // 0 goes down to 9.
  t.Press("wheel1/OnTopClickButton", 4);
  t.Press("wheel1/OnBottomClickButton");
  t.Press("wheel2/OnBottomClickButton", 3);
  EXPECT_FALSE(t.Shows(game.door));
  t.Press("wheel3/OnTopClickButton");
  EXPECT_TRUE(t.Shows(game.door));
  t.Press("door/paper");
}

// Four numbers fill a + b x c - d in the order pressed, and the fourth triggers the check against
// 24.
void PlayTwentyFour(LockGames& t) {
  TwentyFourPointDialog& game = t.Top<TwentyFourPointDialog>();
  // 13 + 2 x 8 - 21 is 8: the board clears.
  for (const char* button : {"option0", "option1", "option3", "option2"}) t.Press(button);
  EXPECT_TRUE(game.twentyFourPointGame->results.empty());
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "");
  t.Press("option3");
  t.Press("option5");
  // Takes back the last number alone: 8 keeps the first place, and the try goes on from the
  // second.
  t.Press("OnDeleteClick");
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "8");
  EXPECT_EQ(game.twentyFourPointGame->chars[1]->valueTxt->text, "");
  // 8 + 2 x 13 - 10.
  for (const char* button : {"option1", "option0", "option4"}) t.Press(button);
  EXPECT_TRUE(t.Shows(game.box));
  t.Hand().Wait(1);
  t.Press("tie");
}

void PlayElectricity(LockGames& t) {
  // Switch 1 is pressed once, switch 2 twice, and so on up to four times; switch0 is right as it
  // stands and stays untouched.
  for (int i = 1; i < 5; ++i) t.Press("switch" + std::to_string(i), i);
  EXPECT_EQ(t.analysed, 0) << "the lamps come on first";
  t.Hand().Wait(1);
}

// Cells are judged two at a time. One wrong pair also undoes the pairs found before it, so the
// solution has to name all four again: 0 with 6, 1 with 7, 2 with 4 and 3 with 5.
void PlayMatchLock(LockGames& t) {
  MatchLockDialog& game = t.Top<MatchLockDialog>();
  t.Press("cell6");  // Key with lock.
  t.Press("cell0");
  t.Press("cell1");  // Bee with bone: every mark goes.
  t.Press("cell4");
  for (const Ref<MatchLockCell>& cell : game.cells) EXPECT_FALSE(cell->IsMatch);
  for (const char* cell : {"cell0", "cell6", "cell1", "cell7", "cell2", "cell4", "cell3"}) {
    t.Press(cell);
  }
  EXPECT_EQ(t.analysed, 0);
  t.Press("cell5");
}

void PlayZipper(LockGames& t) {
  OpenZipperDialog& game = t.Top<OpenZipperDialog>();
  // Kept for comparing addresses and never read through, since a wrong side replaces the board.
  // For the same reason the checks below go through game.gameMap each time.
  const Node* first = &game.gameMap->Owner();
  t.Press("OnLeftClick");
  t.Press("OnLeftClick");  // The second flap opens to the right.
  EXPECT_NE(&game.gameMap->Owner(), first) << "a wrong side brings a fresh board";
  EXPECT_EQ(game.gameMap->cells.size(), 5u);
  // Four of the five flaps; what lies behind them must stay hidden until the fifth opens to the
  // right.
  for (const char* side : {"OnLeftClick", "OnRightClick", "OnRightClick", "OnLeftClick"}) {
    t.Press(side);
  }
  EXPECT_FALSE(t.Shows(game.gameMap->context));
  t.Press("OnRightClick");
  EXPECT_TRUE(t.Shows(game.gameMap->context));
  t.Press("OnLeftClick");  // Nothing is left to open.
  EXPECT_EQ(t.analysed, 0);
  t.Press("context");
}

void PlayGears(LockGames& t) {
  GearLockerDialog& game = t.Top<GearLockerDialog>();
  const auto& gears = game.gearLockerGame->gearItems;
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const float angle = gears[i]->Angle();
    // Turns each gear home the short way: one standing at 300 gets +60, one standing at 90 gets
    // -90.
    t.TurnGear(i, angle > 180 ? 360 - angle : -angle);
  }
  EXPECT_TRUE(t.Shows(game.chest));
  t.Hand().Wait(0.6);
  // A bare tap, so that the waits alone set the time: no finish 1 s into the flight, and the
  // finish within 3.5 s.
  t.Hand().Tap("ticket");
  t.Hand().Wait(1);
  EXPECT_EQ(t.analysed, 0) << "the ticket is still flying";
  t.Hand().Wait(2.5);
}

void PlayHiddenBox(LockGames& t) {
  HiddenBoxDialog& game = t.Top<HiddenBoxDialog>();
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    const std::string tile = "cell" + std::to_string(i);
    // A tile may already stand right. Turning it away first means that each tile is turned at
    // least once, and the loop below then brings it round again.
    if (game.cells[i]->IsMatch()) {  // Turned away and all the way back.
      t.Hand().Tap(tile);
      t.Hand().Wait(0.4);
    }
    while (!game.cells[i]->IsMatch()) {
      t.Hand().Tap(tile);
      t.Hand().Wait(0.4);
    }
  }
  EXPECT_EQ(t.analysed, 0);
  // Having every tile in place does not finish the game; this press does.
  t.Press("OnOpenClick");
}

void PlayWaterPipes(LockGames& t) {
  WaterPipeDialog& game = t.Top<WaterPipeDialog>();
  WaterPipeMap& map = *game.waterPipeMap;
  EXPECT_FALSE(map.unMatchList.empty()) << "the shuffle leaves something to turn";
  const auto turn = [&t](const Ref<WaterPipeCell>& cell) {
    t.Hand().Tap(cell->Owner().name);
    t.Hand().Wait(0.35);
  };
  // The count of pipes still to be turned, taken before the decoration's tap so that any change to
  // the list shows.
  const std::size_t waiting = map.unMatchList.size();
  for (const Ref<WaterPipeCell>& cell : map.cells) {
    if (cell->isUseless) {
      turn(cell);  // A decoration turns but counts for nothing.
      break;
    }
  }
  EXPECT_EQ(map.unMatchList.size(), waiting);
  const int source = map.cells.back()->rotation;
  t.Hand().Tap("outlet");
  // A tap on the outlet must not turn the last cell of the map, whose rotation was noted before
  // it.
  EXPECT_EQ(map.cells.back()->rotation, source);
  for (const Ref<WaterPipeCell>& cell : map.cells) {
    // The source does not answer to taps, so waiting for it to match could go on forever, and
    // decorations are not needed for the solution.
    if (cell->isSource || cell->isUseless) continue;
    while (!cell->IsMatch()) turn(cell);
  }
  EXPECT_TRUE(map.unMatchList.empty());
  EXPECT_TRUE(t.Shows(game.box));
  t.Hand().Wait(1.1);
  t.Press("clothes");
}

const std::vector<Game>& Games() {
  // A static inside a function is built on the first call, so the list is ready whenever the
  // suite's registration asks for it.
  static const std::vector<Game> games{
      {"GestureCodeDialog", false, PlayGesture},
      {"LoginEmailDialog", false, PlayLogin},
      {"ArithmeticDialog", false, PlayArithmetic},
      {"PunchbagCodeDialog", false, PlayPunchbag},
      {"WardrobeCodeDialog", false, PlayWardrobe},
      {"TwentyFourPointDialog", false, PlayTwentyFour},
      {"ElectricityBoxDialog", false, PlayElectricity},
      {"MatchLockDialog", false, PlayMatchLock},
      {"OpenZipperDialog", false, PlayZipper},
      {"GearLockerDialog", false, PlayGears},
      {"HiddenBoxDialog", false, PlayHiddenBox},
      {"WaterPipeDialog", true, PlayWaterPipes},
  };
  return games;
}

// The first base supplies the run and the helpers, the second the row to play; the Play functions
// take this object as a LockGames.
class EachLock : public LockGames, public testing::WithParamInterface<Game> {};

TEST_P(EachLock, OpensByPlayOnceAndThenStaysOpen) {
  const Game& game = GetParam();
  for (std::uint64_t seed :
       game.shuffles ? std::vector<std::uint64_t>{1, 2, 3} : std::vector<std::uint64_t>{1}) {
    SCOPED_TRACE(testing::Message() << game.dialog << " seed " << seed);
    Open(game.dialog, seed);
    // Stays valid through the play, because a solved game remains open until okBtn is tapped.
    MiniGameDialog& dialog = Top<MiniGameDialog>();
    EXPECT_FALSE(Shows(dialog.okBtn->Owner()));
    game.play(*this);
    EXPECT_EQ(analysed, 1);
    EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
    EXPECT_TRUE(Shows(dialog.okBtn->Owner()));
    EXPECT_EQ(dialog.titleTxt->text, "What the lock kept.");

    player->Tap("okBtn");
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    // Opens the same clue object in the same run, so the solved state has to come from what the
    // play left behind.
    Reopen();
    MiniGameDialog& solved = Top<MiniGameDialog>();
    EXPECT_TRUE(solved.dialogContext.isMatched);
    EXPECT_TRUE(Shows(solved.okBtn->Owner()));
    if (auto* twoViews = dynamic_cast<CMiniGameDialog*>(&solved)) {
      EXPECT_TRUE(Shows(twoViews->completeObj));
      EXPECT_FALSE(Shows(twoViews->commonObj));
    } else {
      // The arithmetic lock is the one dialog here without the two views. The cast to a reference
      // throws for any other type, so a new game of that kind needs its own branch.
      EXPECT_EQ(dynamic_cast<ArithmeticDialog&>(solved).answerTxt->text, "377");
    }
    EXPECT_EQ(analysed, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, EachLock, testing::ValuesIn(Games()),
                         [](const testing::TestParamInfo<Game>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique, so the dialog names must keep to that.
                           return std::string(info.param.dialog);
                         });

TEST_F(LockGames, AShuffleNeverLeavesEveryCountedPipeInPlace) {
  // Opened for its running stage; the map under test is built by hand beside it.
  Open("WaterPipeDialog", 1);
  // One counted bend, which a quarter of all shuffles would put straight in place.
  Node& board = Stage::Current().SceneRoot().AddChild("pipes");
  WaterPipeMap& map = board.Add<WaterPipeMap>();
  Node& piece = board.AddChild("bend");
  WaterPipeCell& bend = piece.Add<WaterPipeCell>();
  bend.seed = piece.AddChild("seed");
  map.cells.emplace_back(bend);
  // If a quarter of the shuffles left the bend in place, 40 in a row would miss that about once in
  // 100,000 runs (0.75 to the power 40).
  for (int shuffle = 0; shuffle < 40; ++shuffle) {
    map.Init(nullptr);
    // Init runs again on the same map, so a size of 1 also shows that the list is rebuilt and does
    // not grow.
    ASSERT_EQ(map.unMatchList.size(), 1u) << "shuffle " << shuffle;
    EXPECT_NE(bend.rotation, bend.matchAngle);
    EXPECT_EQ(bend.seed->rotation.z, static_cast<float>(bend.rotation));
  }
}

TEST_F(LockGames, ClosingInMidStrokeOrMidTurnLeavesTheClueToBePlayedAfresh) {
  for (const char* dialog : {"GestureCodeDialog", "GearLockerDialog"}) {
    SCOPED_TRACE(dialog);
    Open(dialog, 1);
    const bool gesture = std::string_view(dialog) == "GestureCodeDialog";
    const Vec2 from = player->CentreOf(gesture ? "GestureCodeCell02" : "gear0");
    const Vec2 to = gesture ? player->CentreOf("GestureCodeCell12") : from + Vec2{0, 60};
    // A gear is gripped 60 to the right of its centre, where it can be turned; a dot is pressed at
    // its centre.
    player->Down(0, from + Vec2{gesture ? 0.0f : 60.0f, 0});
    for (int step = 1; step <= 4; ++step) player->Move(0, from + (to - from) * (step / 4.0f));
    // Closes the dialog with the finger still down. The move and the lift that follow belong to a
    // game already left and must finish nothing.
    player->Back();
    player->Move(0, to + Vec2{40, 40});
    player->Up(0);
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    EXPECT_EQ(analysed, 0);
    EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clue));

    Reopen();
    MiniGameDialog& again = Top<MiniGameDialog>();
    EXPECT_FALSE(again.dialogContext.isMatched);
    if (gesture) {
      auto& lock = dynamic_cast<GestureCodeDialog&>(again);
      // No stroke may be under way in the reopened lock, or the one drawn below would carry on
      // from the abandoned one.
      EXPECT_FALSE(lock.operationStep.has_value());
      EXPECT_FALSE(lock.nodes[0][2].isConnected);
      Stroke({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
    } else {
      PlayGears(*this);
    }
    EXPECT_EQ(analysed, 1);
  }
}

}  // namespace
}  // namespace mirelune
