// Every clue mini-game played by a player's taps, strokes and drags, with the game's own time
// stopped as a dialog under it may stop it: a wrong move first where the game has one, then the way
// to its prize; the clue is analysed once and the game opens solved afterwards.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>

#include "catalog/progress/clue_recode_manager.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/clean_tool_game.h"
#include "story/minigames/find_shoeprints_dialog.h"
#include "story/story_test.h"
#include "support/mini_game_hand.h"

namespace mirelune {
namespace {

class MiniGames;
struct Game {
  const char* dialog;
  bool shuffles;
  // A wrong move where there is one, then the way to the prize, with what holds on the way.
  std::function<void(MiniGames&)> play;
};

class MiniGames : public StoryTest {
 public:
  // A fresh run on the seed, past the first level, where the clue mini-games are on. The game
  // opens with the game's time stopped, as under the first start's reward.
  void Open(const std::string& dialog, std::uint64_t seed) {
    run.emplace();  // Nothing of an earlier run's solve is left.
    LaunchOptions options;
    options.data = run->Path();
    player.reset();
    player =
        std::make_unique<Player>(Player::Setup{.options = options, .seed = seed, .scale = 0.25f});
    hand.emplace(*player);
    player->Wait(Settling);
    TakeReward();
    player->Set("current_lvl", Json(2));
    player->Restart();
    player->Wait(Settling);
    analysed = 0;
    clue = std::make_shared<Clue>();
    clue->LevelId = 104;
    clue->Order = 9;
    clue->Text = "A locked thing.";
    clue->TextAnswer = "What the game kept.";
    clue->PuzzleDialog = dialog;
    clue->GameGuide = "Open it.";
    Time::SetScale(0);
    Reopen();
  }
  void Reopen() {
    ASSERT_TRUE(MiniGameDialog::OpenForClue(clue, [this] { ++analysed; }));
    player->Wait(1);
  }

  template <class T>
  T& Top() {
    return hand->Top<T>();
  }
  // The game's way to its prize, with `beforeLast` checked before the finishing move.
  void Solve(const std::function<void()>& beforeLast = {}) {
    const auto unfinished = [&] {
      EXPECT_EQ(analysed, 0) << "finished before its last move";
      if (beforeLast) beforeLast();
    };
    ASSERT_TRUE(hand->Solve(*clue->PuzzleDialog, unfinished)) << *clue->PuzzleDialog;
  }
  bool Shows(const Ref<Node>& node) { return node && node->IsShown(); }
  MiniGameHand& H() { return *hand; }
  Player& Hand() { return *player; }

  std::optional<ScratchFolder> run;
  std::optional<MiniGameHand> hand;
  std::shared_ptr<Clue> clue;
  int analysed = 0;
};

void PlayGesture(MiniGames& t) {
  GestureCodeDialog& game = t.Top<GestureCodeDialog>();
  t.H().Press("Hint");
  EXPECT_TRUE(t.Shows(game.hintHand)) << "a hand walks the first stroke";
  EXPECT_EQ(game.hintNodes.size(), 2u);
  t.H().Stroke({{0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}});  // Five dots of the wrong shape.
  EXPECT_EQ(t.analysed, 0);
  EXPECT_TRUE(game.lineRenderer->points.empty());
  EXPECT_FALSE(game.nodes[1][1].isConnected) << "a wrong stroke goes dark";
  t.Solve();
}

void PlayLogin(MiniGames& t) {
  t.H().Keys("7395846");
  t.H().Press("OnLoginClickEvent");
  EXPECT_EQ(t.analysed, 0);
  EXPECT_EQ(t.Top<LoginEmailDialog>().inputField->Value(), "") << "a wrong password is cleared";
  t.H().Press("OnHelpClickEvent");
  EXPECT_TRUE(t.Hand().Sees("tipsObj"));
  t.Solve();
}

void PlayArithmetic(MiniGames& t) {
  t.H().Keys("84");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "84") << "two figures wait for a third";
  t.H().Keys("5");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "");
  t.Solve();
}

void PlayPunchbag(MiniGames& t) {
  PunchbagCodeDialog& game = t.Top<PunchbagCodeDialog>();
  for (const char* tile : {"option0", "option1", "option2", "option3"}) t.H().Press(tile);  // QAET
  EXPECT_EQ(game.responseStr, "");
  EXPECT_TRUE(t.Hand().Sees("place0/option0")) << "every tile comes back";
  t.H().Press("option5");
  EXPECT_FALSE(t.Hand().Sees("place5/option5")) << "a tile is used once a try";
  for (const char* tile : {"option0", "option1", "option2"}) t.H().Press(tile);  // ?QAE
  EXPECT_EQ(game.responseStr, "");
  t.Solve([&] { EXPECT_TRUE(t.Shows(game.punchbag2)) << "only the paper finishes"; });
}

void PlayWardrobe(MiniGames& t) {
  WardrobeCodeDialog& game = t.Top<WardrobeCodeDialog>();
  // Three wheels right and the last one wrong, then every wheel back to 0.
  t.H().Press("wheel0/OnBottomClickButton");  // 0 goes down to 9.
  t.H().Press("wheel1/OnTopClickButton", 4);
  t.H().Press("wheel1/OnBottomClickButton");
  t.H().Press("wheel2/OnBottomClickButton", 3);
  EXPECT_FALSE(t.Shows(game.door));
  t.H().Press("wheel0/OnTopClickButton");  // 9 goes up to 0.
  t.H().Press("wheel1/OnBottomClickButton", 3);
  t.H().Press("wheel2/OnTopClickButton", 3);
  t.Solve([&] { EXPECT_TRUE(t.Shows(game.door)); });
}

void PlayTwentyFour(MiniGames& t) {
  TwentyFourPointDialog& game = t.Top<TwentyFourPointDialog>();
  // 13 + 2 x 8 - 21 is 8: the board clears.
  for (const char* button : {"option0", "option1", "option3", "option2"}) t.H().Press(button);
  EXPECT_TRUE(game.twentyFourPointGame->results.empty());
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "");
  t.H().Press("option3");
  t.H().Press("option5");
  t.H().Press("OnDeleteClick");
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "8");
  EXPECT_EQ(game.twentyFourPointGame->chars[1]->valueTxt->text, "");
  t.H().Press("OnDeleteClick");
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "");
  t.Solve([&] { EXPECT_TRUE(t.Shows(game.box)); });
}

void PlayElectricity(MiniGames& t) {
  t.Solve();  // The lamps come on before it finishes.
}

void PlayMatchLock(MiniGames& t) {
  MatchLockDialog& game = t.Top<MatchLockDialog>();
  t.H().Press("cell6");  // Key with lock.
  t.H().Press("cell0");
  t.H().Press("cell1");  // Bee with bone: every mark goes.
  t.H().Press("cell4");
  for (const Ref<MatchLockCell>& cell : game.cells) EXPECT_FALSE(cell->IsMatch);
  t.Solve();
}

void PlayZipper(MiniGames& t) {
  OpenZipperDialog& game = t.Top<OpenZipperDialog>();
  const Node* first = &game.gameMap->Owner();
  t.H().Press("OnLeftClick");
  t.H().Press("OnLeftClick");  // The second flap opens to the right.
  EXPECT_NE(&game.gameMap->Owner(), first) << "a wrong side brings a fresh board";
  EXPECT_EQ(game.gameMap->cells.size(), 5u);
  EXPECT_FALSE(t.Shows(game.gameMap->context));
  t.Solve([&] {
    EXPECT_TRUE(t.Shows(game.gameMap->context));
    t.H().Press("OnLeftClick");  // Nothing is left to open.
    EXPECT_EQ(t.analysed, 0);
  });
}

void PlayGears(MiniGames& t) {
  GearLockerDialog& game = t.Top<GearLockerDialog>();
  t.Solve([&] { EXPECT_TRUE(t.Shows(game.chest)) << "the ticket is still flying"; });
}

void PlayHiddenBox(MiniGames& t) {
  HiddenBoxDialog& game = t.Top<HiddenBoxDialog>();
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    if (game.cells[i]->IsMatch()) t.H().Tap("cell" + std::to_string(i));  // Turned away.
  }
  t.Solve();
}

void PlayWaterPipes(MiniGames& t) {
  WaterPipeDialog& game = t.Top<WaterPipeDialog>();
  WaterPipeMap& map = *game.waterPipeMap;
  EXPECT_FALSE(map.unMatchList.empty()) << "the shuffle leaves something to turn";
  const std::size_t waiting = map.unMatchList.size();
  for (const Ref<WaterPipeCell>& cell : map.cells) {
    if (cell->isUseless) {
      t.H().Tap(cell->Owner().name);  // A decoration turns but counts for nothing.
      break;
    }
  }
  EXPECT_EQ(map.unMatchList.size(), waiting);
  const int source = map.cells.back()->rotation;
  t.Hand().Tap("outlet");
  EXPECT_EQ(map.cells.back()->rotation, source);
  t.Solve([&] {
    EXPECT_TRUE(map.unMatchList.empty());
    EXPECT_TRUE(t.Shows(game.box));
  });
}

void PlayNecklace(MiniGames& t) {
  for (const char* item : {"shawlCushion", "goldCushion", "goldCushion", "knitting", "knitting",
                           "knitting", "books", "cushion"}) {
    t.H().Tap(item);
  }
  EXPECT_TRUE(t.Hand().Sees("cushion")) << "the cushion takes two taps";
  t.H().Tap("cushion");
  EXPECT_FALSE(t.Hand().Sees("cushion"));
  t.Solve();  // Taps whatever is left on top, then the necklace.
}

void PlaySocket(MiniGames& t) {
  t.H().Tap("socket0");
  t.Hand().Wait(0.5);
  EXPECT_EQ(t.analysed, 0);
  t.Solve();  // The lamp scene plays first.
}

void PlayWord(MiniGames& t) {
  t.H().Tap("LIFEGUARD");
  t.Solve();
}

void PlayBaseball(MiniGames& t) {
  CleanBaseballDialog& game = t.Top<CleanBaseballDialog>();
  t.Solve([&] {
    EXPECT_TRUE(game.effects[1]->Owner().IsActive());
    // A drag from the ball itself, after that press, moves and tests nothing.
    t.H().Drag("baseball", "baseball");
    EXPECT_EQ(t.analysed, 0);
  });
}

void PlayBear(MiniGames& t) {
  t.H().Drag("scissors", "stains");
  t.H().Drag("broom", "stains");
  t.Solve();
}

void PlayShoeprints(MiniGames& t) {
  t.H().Drag("shoe0", "print");
  t.Hand().Wait(4.5);
  t.Solve();
}

void PlayBalance(MiniGames& t) {
  BalanceDialog& game = t.Top<BalanceDialog>();
  t.H().Drag("weight120", "leftPan");
  // Dropped while the beam still tilts: the first tilt's check already counts 220.
  t.H().Drag("weight100", "leftPan");
  t.Hand().Wait(3);
  EXPECT_EQ(game.totalWeight, 0) << "too much sends every weight back";
  t.Solve();
}

void PlayBookrack(MiniGames& t) { t.Solve(); }

void PlayPicture(MiniGames& t) { t.Solve(); }

void PlayBusinessCard(MiniGames& t) {
  t.H().Tap("card");
  t.Hand().Wait(2.5);
  EXPECT_EQ(t.analysed, 0) << "the card is still covered";
  t.Solve();
}

void PlayTrayJigsaw(MiniGames& t) {
  PuzzleMap& map = *t.Top<PuzzleGameDialog>().puzzleMap;
  const Vec2 tray0 = t.H().At(map.mapChipInfos[0].answerChip->Owner());
  t.H().Drag(tray0, tray0 + Vec2{40, 0});
  EXPECT_FALSE(map.maps[0]->Owner().IsActive()) << "a piece let go over the tray goes back";
  t.Solve();
}

void PlayScatteredJigsaw(MiniGames& t) { t.Solve(); }

void PlayPalette(MiniGames& t) {
  ColorGradationMap& map = *t.Top<ColorGradationDialog>().map;
  ASSERT_GE(map.availableNodes.size(), 2u);
  int away = 0;
  for (const ColorGradationNode* node : map.availableNodes) away += !node->isMatch();
  EXPECT_GT(away, 0) << "the shuffle leaves something to do";
  // A nudge of a tile puts it back.
  const Vec2 start = t.H().At(map.availableNodes[0]->swapClass.cell->Owner());
  t.H().Drag(start, start + Vec2{20, 0});
  t.Solve();
}

// Where a game's first thing to press or carry lies, in fingers' terms.
using Grip = std::function<Vec2(MiniGames&)>;
Grip Named(std::string name, Vec2 shift = {}) {
  return [name = std::move(name), shift](MiniGames& t) { return t.Hand().CentreOf(name) + shift; };
}

// Plays up to the game's last motion, which ends in the finish a moment later.
void EndElectricity(MiniGames& t) {
  for (int i = 1; i < 4; ++i) t.H().Press("switch" + std::to_string(i), i);
  t.H().Press("switch4", 3);
  t.Hand().Tap("switch4");
  t.Hand().Wait(0.45);  // The lamps take 0.8 s.
}

void EndGears(MiniGames& t) {
  const auto& gears = t.Top<GearLockerDialog>().gearLockerGame->gearItems;
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const float angle = gears[i]->Angle();
    t.H().TurnGear(i, angle > 180 ? 360 - angle : -angle);
  }
  t.Hand().Wait(0.6);
  t.Hand().Tap("ticket");
  t.Hand().Wait(2.6);  // The ticket flies for 3 s.
}

void EndSocket(MiniGames& t) {
  t.H().Tap("socket1");
  t.Hand().Wait(4.4);  // The lamp scene takes 5 s.
}

void EndShoeprints(MiniGames& t) {
  t.H().Drag("shoe2", "print");
  t.Hand().Wait(4.6);  // The scan and the mark take 5 s.
}

void EndBalance(MiniGames& t) {
  t.H().Drag("weight120", "leftPan");
  t.Hand().Wait(1.5);
  t.H().Drag("weight80", "leftPan");
  t.Hand().Wait(0.4);  // The beam takes 0.8 s to level.
}

void EndBusinessCard(MiniGames& t) {
  t.H().ClearTheDesk();
  t.H().Tap("card");
  t.Hand().Wait(1.3);  // The card comes up for 2 s.
}

struct Entry {
  Game game;
  Grip grip;
  std::function<void(MiniGames&)> toLastMotion = {};
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.game.dialog; }

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries{
      {{"GestureCodeDialog", false, PlayGesture}, Named("GestureCodeCell02")},
      {{"LoginEmailDialog", false, PlayLogin}, Named("key7")},
      {{"ArithmeticDialog", false, PlayArithmetic}, Named("key3")},
      {{"PunchbagCodeDialog", false, PlayPunchbag}, Named("option0")},
      {{"WardrobeCodeDialog", false, PlayWardrobe}, Named("wheel0/OnTopClickButton")},
      {{"TwentyFourPointDialog", false, PlayTwentyFour}, Named("option0")},
      {{"ElectricityBoxDialog", false, PlayElectricity}, Named("switch1"), EndElectricity},
      {{"MatchLockDialog", false, PlayMatchLock}, Named("cell0")},
      {{"OpenZipperDialog", false, PlayZipper}, Named("OnLeftClick")},
      {{"GearLockerDialog", false, PlayGears}, Named("gear0", {60, 0}), EndGears},
      {{"HiddenBoxDialog", false, PlayHiddenBox}, Named("cell0")},
      {{"WaterPipeDialog", true, PlayWaterPipes},
       [](MiniGames& t) {
         for (const Ref<WaterPipeCell>& cell : t.Top<WaterPipeDialog>().waterPipeMap->cells) {
           if (!cell->isSource) return t.H().At(cell->Owner());
         }
         return Vec2{};
       }},
      {{"NecklaceDialog", false, PlayNecklace}, Named("books")},
      {{"ChooseSocketDialog", false, PlaySocket}, Named("socket0"), EndSocket},
      {{"CompleteWordDialog", false, PlayWord}, Named("LIFEGUARD")},
      {{"CleanBaseballDialog", false, PlayBaseball}, Named("paintbrush")},
      {{"CleanBearDialog", false, PlayBear}, Named("soap")},
      {{"FindShoeprintsDialog", false, PlayShoeprints}, Named("shoe2"), EndShoeprints},
      {{"BalanceDialog", false, PlayBalance}, Named("weight120"), EndBalance},
      {{"BookrackDialog", true, PlayBookrack},
       [](MiniGames& t) { return t.H().Spine(t.Top<BookrackDialog>().books[0]->Owner()); }},
      {{"PicturePuzzleDialog", false, PlayPicture},
       [](MiniGames& t) { return t.H().At(t.Top<PicturePuzzleDialog>().pieceList[0]->Owner()); }},
      {{"FindBusinessCardDialog", false, PlayBusinessCard},
       [](MiniGames& t) { return t.H().At(t.Top<FindBusinessCardDialog>().cells[0]->Owner()); },
       EndBusinessCard},
      {{"PuzzleGameDialog", false, PlayTrayJigsaw},
       [](MiniGames& t) {
         return t.H().At(t.Top<PuzzleGameDialog>().puzzleMap->mapChipInfos[0].answerChip->Owner());
       }},
      {{"PuzzleGameDialog2", true, PlayScatteredJigsaw},
       [](MiniGames& t) {
         return *t.H().GrabPoint(*t.Top<PuzzleGameDialog2>().puzzleMap->mapChipInfos[0].boardChip);
       }},
      {{"ColorGradationDialog", true, PlayPalette},
       [](MiniGames& t) {
         return t.H().At(
             t.Top<ColorGradationDialog>().map->availableNodes[0]->swapClass.cell->Owner());
       }},
  };
  return entries;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the list's functions live in a static

class EachGame : public MiniGames, public testing::WithParamInterface<Entry> {};

TEST_P(EachGame, SolvesByPlayOnceAndThenOpensSolved) {
  const Game& game = GetParam().game;
  for (std::uint64_t seed :
       game.shuffles ? std::vector<std::uint64_t>{1, 2, 3} : std::vector<std::uint64_t>{1}) {
    SCOPED_TRACE(testing::Message() << game.dialog << " seed " << seed);
    Open(game.dialog, seed);
    MiniGameDialog& dialog = Top<MiniGameDialog>();
    EXPECT_FALSE(Shows(dialog.okBtn->Owner()));
    game.play(*this);
    EXPECT_EQ(analysed, 1);
    EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
    EXPECT_TRUE(Shows(dialog.okBtn->Owner()));
    EXPECT_EQ(dialog.titleTxt->text, "What the game kept.");

    player->Tap("okBtn");
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    Reopen();
    MiniGameDialog& solved = Top<MiniGameDialog>();
    EXPECT_TRUE(solved.dialogContext.isMatched);
    EXPECT_TRUE(Shows(solved.okBtn->Owner()));
    if (auto* twoViews = dynamic_cast<CMiniGameDialog*>(&solved)) {
      EXPECT_TRUE(Shows(twoViews->completeObj));
    }
    if (auto* arithmetic = dynamic_cast<ArithmeticDialog*>(&solved)) {
      EXPECT_EQ(arithmetic->answerTxt->text, "377");
    }
    EXPECT_EQ(analysed, 1);
  }
}

TEST_P(EachGame, StraysAndClosingMidDragLeaveTheClueToBePlayedAfresh) {
  const Entry& entry = GetParam();
  Open(entry.game.dialog, 1);
  const Vec2 outside{-200, LaunchOptions{}.screen.y + 300};

  // Closed while a finger carries something.
  Vec2 from = entry.grip(*this);
  player->Down(0, from);
  for (int step = 1; step <= 4; ++step) player->Move(0, from + Vec2{30.0f * step, 20.0f * step});
  player->Back();
  player->Move(0, outside);
  player->Up(0);
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(analysed, 0);
  EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clue));

  Reopen();
  MiniGameDialog& again = Top<MiniGameDialog>();
  EXPECT_FALSE(again.dialogContext.isMatched);
  // A second finger joins, and the first carries its thing out of the window and lets go there.
  from = entry.grip(*this);
  player->Down(0, from);
  player->Move(0, from + Vec2{40, 0});
  player->Down(1, from + Vec2{0, 150});
  player->Move(1, from + Vec2{120, 300});
  player->Move(0, (from + outside) * 0.5f);
  player->Move(0, outside);
  player->Up(0);
  player->Move(1, from);
  player->Up(1);
  player->Wait(3);
  EXPECT_EQ(Dialog<>::Top(), &again);
  EXPECT_EQ(analysed, 0);
  // Everything is still within reach: the game plays out from there.
  entry.game.play(*this);
  EXPECT_EQ(analysed, 1);
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
}

// A prize still flying or lamps still coming on when the player closes the game finish nothing.
INSTANTIATE_TEST_SUITE_P(Games, EachGame, testing::ValuesIn(Entries()),
                         [](const testing::TestParamInfo<Entry>& info) {
                           return std::string(info.param.game.dialog);
                         });

// The games whose finish follows a motion of their own.
std::vector<Entry> Endings() {
  std::vector<Entry> endings;
  std::ranges::copy_if(Entries(), std::back_inserter(endings),
                       [](const Entry& entry) { return bool(entry.toLastMotion); });
  return endings;
}

class EachEnding : public EachGame {};

TEST_P(EachEnding, ClosingInItsLastMotionLeavesTheClueToBePlayedAfresh) {
  const Entry& entry = GetParam();
  Open(entry.game.dialog, 1);
  entry.toLastMotion(*this);
  EXPECT_EQ(analysed, 0);
  player->Back();
  player->Wait(1.5);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(analysed, 0);
  EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clue));

  Reopen();
  MiniGameDialog& again = Top<MiniGameDialog>();
  EXPECT_FALSE(again.dialogContext.isMatched);
  EXPECT_FALSE(Shows(again.okBtn->Owner()));
  entry.game.play(*this);
  EXPECT_EQ(analysed, 1);
}

INSTANTIATE_TEST_SUITE_P(Games, EachEnding, testing::ValuesIn(Endings()),
                         [](const testing::TestParamInfo<Entry>& info) {
                           return std::string(info.param.game.dialog);
                         });

// Each stroke is judged on its own dots: the right one, begun on the dot where a wrong one ended,
// opens the lock at once.
TEST_F(MiniGames, TheRightStrokeBegunWhereAWrongOneEndedOpensTheLock) {
  Open("GestureCodeDialog", 1);
  H().Stroke({{1, 1}, {0, 1}, {0, 2}});
  EXPECT_EQ(analysed, 0);
  H().Stroke({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
  EXPECT_EQ(analysed, 1);
}

// A plain tap on a tool lifts nothing, and a drag begun away from every tool carries nothing onto
// the target, however the last tool was pressed.
TEST_F(MiniGames, OnlyADragBegunOnAToolCarriesIt) {
  const struct {
    const char* dialog;
    const char* tool;  // The right one, which would finish the game on the target.
    const char* target;
  } games[] = {{"CleanBaseballDialog", "sponge", "baseball"},
               {"CleanBearDialog", "soap", "stains"},
               {"FindShoeprintsDialog", "shoe2", "print"}};
  for (const auto& game : games) {
    SCOPED_TRACE(game.dialog);
    Open(game.dialog, 1);
    MiniGameDialog& dialog = Top<MiniGameDialog>();
    Image* copy = nullptr;
    if (auto* cleaning = dynamic_cast<CleanToolDialog*>(&dialog)) copy = cleaning->optionItem;
    if (auto* shoes = dynamic_cast<FindShoeprintsDialog*>(&dialog)) {
      copy = shoes->findShoeprintsGame->optionItem;
    }
    ASSERT_NE(copy, nullptr);
    H().Tap(game.tool);
    EXPECT_FALSE(copy->Owner().IsShown()) << "a tapped tool leaves no copy over its card";
    H().Drag(game.target, game.target);
    Hand().Wait(4.5);  // Longer than the scanner's pass.
    EXPECT_FALSE(copy->Owner().IsShown());
    EXPECT_EQ(analysed, 0);
    H().Drag(game.tool, game.target);
    Hand().Wait(6);  // The scan, and the mark's filling.
    EXPECT_EQ(analysed, 1) << "a drag begun on the tool still carries it";
  }
}

// The angle turned from `from` to `to`, the short way, in (-180, 180].
float Turned(float from, float to) { return std::remainder(to - from, 360.0f); }

// A press on a gear between its teeth takes that gear: the drag turns it and not the gear pressed
// before.
TEST_F(MiniGames, APressBetweenAGearsTeethTurnsThatGear) {
  Open("GearLockerDialog", 1);
  const auto& gears = Top<GearLockerDialog>().gearLockerGame->gearItems;
  H().TurnGear(0, 30);
  const float big = gears[0]->Angle();
  const float small = gears[2]->Angle();

  // Between two teeth of the small gear: outside its rim, within its round.
  const Node& gear = *gears[2]->gear;
  const float half = gear.Width() * MiniGameHand::PixelsPerUnit() / 2;
  const float turn = gear.rotation.z * std::numbers::pi_v<float> / 180;
  const Vec2 gap{0.318f * half, 0.874f * half};
  const Vec2 centre = gear.ScreenRect().Center();
  const auto on = [&](float degrees) {
    const float r = turn + degrees * std::numbers::pi_v<float> / 180;
    return Hand().FromScreen(centre + Vec2{gap.x * std::cos(r) - gap.y * std::sin(r),
                                           gap.x * std::sin(r) + gap.y * std::cos(r)});
  };
  Hand().Down(0, on(0));
  for (int step = 1; step <= 8; ++step) Hand().Move(0, on(5.0f * step));
  Hand().Up(0);
  Hand().Wait(0.1);
  EXPECT_NEAR(Turned(big, gears[0]->Angle()), 0, 0.5f) << "the gear pressed before stays";
  EXPECT_GT(std::abs(Turned(small, gears[2]->Angle())), 30);
}

// A shelf whose spines read the word is a solved shelf, whichever books spell it.
TEST_F(MiniGames, TheShelfOpensOnceItsSpinesReadTheWord) {
  for (std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Open("BookrackDialog", seed);
    BookrackDialog& game = Top<BookrackDialog>();
    const auto letter = [](const Node& book) {
      return book.FindChild("letter")->Get<Text>()->text;
    };
    std::vector<std::string> word;
    for (const Ref<Image>& book : game.books) word.push_back(letter(book->Owner()));
    Node& rack = *game.bookRack;
    for (int i = 0; i < static_cast<int>(word.size()) && analysed == 0; ++i) {
      Node& there = rack.Child(i);
      if (letter(there) == word[i]) continue;
      // Another book with that letter, where there is one, before the book drawn for that place.
      Node* spelling = nullptr;
      for (int j = i + 1; j < rack.ChildCount(); ++j) {
        Node& book = rack.Child(j);
        if (letter(book) != word[i]) continue;
        if (!spelling || spelling == &game.books[i]->Owner()) spelling = &book;
      }
      ASSERT_NE(spelling, nullptr);
      H().Tap(H().Spine(there));
      H().Tap(H().Spine(*spelling));
    }
    EXPECT_EQ(analysed, 1);
  }
}

// Every tile of the carved box looks different turned by any of its steps, so that a player can
// see which way is up: a tenth of its pixels or more change clearly at each wrong angle.
TEST_F(MiniGames, EveryTileOfTheCarvedBoxShowsWhichWayIsUp) {
  Open("HiddenBoxDialog", 1);
  for (const Ref<HiddenBoxCell>& cell : Top<HiddenBoxDialog>().cells) {
    SCOPED_TRACE(cell->Owner().name);
    const Sprite& sprite = cell->Owner().Get<Image>()->sprite;
    ASSERT_TRUE(sprite);
    const Bitmap& pixels = sprite.texture->Pixels();
    const int left = static_cast<int>(sprite.region.min.x);
    const int bottom = static_cast<int>(sprite.region.min.y);
    const int side = static_cast<int>(std::min(sprite.region.Width(), sprite.region.Height()));
    const auto at = [&](int x, int y) { return pixels.At(left + x, bottom + y); };
    for (int turn = cell->eulerAngles; turn % 360 != 0; turn += cell->eulerAngles) {
      int changed = 0;
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          // The pixel that a quarter, half or three-quarter turn brings here.
          int fromX = x, fromY = y;
          for (int quarter = 0; quarter < (turn % 360) / 90; ++quarter) {
            fromX = std::exchange(fromY, side - 1 - fromX);
          }
          const std::uint8_t* a = at(x, y);
          const std::uint8_t* b = at(fromX, fromY);
          for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(a[channel] - b[channel]) > 40) {
              ++changed;
              break;
            }
          }
        }
      }
      EXPECT_GE(changed, side * side / 10) << "turned by " << turn;
    }
  }
}

TEST_F(MiniGames, AShuffleNeverLeavesEveryCountedPipeInPlace) {
  Open("WaterPipeDialog", 1);
  // One counted bend, which a quarter of all shuffles would put straight in place.
  Node& board = Stage::Current().SceneRoot().AddChild("pipes");
  WaterPipeMap& map = board.Add<WaterPipeMap>();
  Node& piece = board.AddChild("bend");
  WaterPipeCell& bend = piece.Add<WaterPipeCell>();
  bend.seed = piece.AddChild("seed");
  map.cells.emplace_back(bend);
  for (int shuffle = 0; shuffle < 40; ++shuffle) {
    map.Init(nullptr);
    ASSERT_EQ(map.unMatchList.size(), 1u) << "shuffle " << shuffle;
    EXPECT_NE(bend.rotation, bend.matchAngle);
    EXPECT_EQ(bend.seed->rotation.z, static_cast<float>(bend.rotation));
  }
}

// A palette with one loose tile starts solved and finishes when that tile is dropped, not before.
TEST_F(MiniGames, APaletteWithOneLooseTileFinishesOnItsDrop) {
  Open("ColorGradationDialog", 1);
  Node& board = Stage::Current().SceneRoot().AddChild("palette").Sized({200, 100});
  ColorGradationMap& map = board.Add<ColorGradationMap>();
  map.content = board;
  map.cellTemplate = [](Node& content) -> ColorGradationCell& {
    Node& tile = content.AddChild("ColorGradationCell");
    ColorGradationCell& cell = tile.Add<ColorGradationCell>();
    cell.bgImg = tile.Add<Image>();
    return cell;
  };
  int finished = 0;
  map.Init(false, {.width = 2, .height = 1, .colors = {"ff0000", "00ff00"}, .init = {1, 0}},
           [&finished] { ++finished; });
  player->Wait(0.1);
  ASSERT_EQ(map.availableNodes.size(), 1u);
  EXPECT_TRUE(map.availableNodes[0]->isMatch());
  EXPECT_EQ(finished, 0);
  PointerEvent drop;
  drop.underPointer = map.availableNodes[0]->swapClass.cell->Owner();
  map.OnBeginDrag(drop);
  map.OnEndDrag(drop);
  EXPECT_EQ(finished, 1);
}

// The palette's document missing or broken: the dialog says it cannot be played and closes.
TEST_F(MiniGames, APaletteWithoutAPlayableGridSaysSoAndCloses) {
  const std::filesystem::path baked =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  for (const char* document : {"", "{\"levels\": [", R"({"levels": [{"width": 2, "height": 2,
      "colors": ["ff0000", "00ff00", "nocolour"], "init": [1, 1, 1]}]})"}) {
    SCOPED_TRACE(document);
    ScratchFolder content;
    const std::filesystem::path root = content.Path();
    for (const auto& entry : std::filesystem::directory_iterator(baked)) {
      if (entry.path().filename() != "Config")
        std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    std::filesystem::create_directory(root / "Config");
    for (const auto& entry : std::filesystem::directory_iterator(baked / "Config")) {
      if (entry.path().filename() != "colorGradation.json")
        std::filesystem::create_symlink(entry.path(), root / "Config" / entry.path().filename());
    }
    if (*document) std::ofstream(root / "Config/colorGradation.json") << document;
    run.emplace();
    LaunchOptions options;
    options.data = run->Path();
    player.reset();
    player = std::make_unique<Player>(
        Player::Setup{.options = options, .scale = 0.25f, .content = content.Path()});
    player->Wait(Settling);
    TakeReward();
    clue = std::make_shared<Clue>();
    clue->LevelId = 104;
    clue->Order = 9;
    clue->PuzzleDialog = "ColorGradationDialog";
    Reopen();
    EXPECT_TRUE(player->Sees("unplayable"));
    EXPECT_FALSE(player->Sees("easel"));
    player->Back();
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    EXPECT_EQ(analysed, 0);
    player.reset();
  }
}

// Keys, arrows and switches meant to be pressed over and over take every press, however fast.
TEST_F(MiniGames, RepeatedPressesCountEveryOneHoweverFast) {
  const struct {
    const char* dialog;
    std::vector<const char*> presses;
    std::function<void(MiniGames&)> check;
  } games[] = {
      {"ArithmeticDialog",
       {"key3", "key7", "key7"},
       [](MiniGames& t) { EXPECT_EQ(t.analysed, 1) << "3-7-7 typed quickly is 377"; }},
      {"LoginEmailDialog",
       {"inputField", "key1", "key1", "key1"},
       [](MiniGames& t) { EXPECT_EQ(t.Top<LoginEmailDialog>().inputField->Value(), "111"); }},
      {"WardrobeCodeDialog",
       {"wheel1/OnTopClickButton", "wheel1/OnTopClickButton", "wheel1/OnTopClickButton"},
       [](MiniGames& t) { EXPECT_EQ(t.Top<WardrobeCodeDialog>().optionList[1]->text->text, "3"); }},
      {"TwentyFourPointDialog",
       {"option1", "option1", "OnDeleteClick", "option3"},
       [](MiniGames& t) {
         EXPECT_THAT(t.Top<TwentyFourPointDialog>().twentyFourPointGame->results,
                     testing::ElementsAre(2, 8));
       }},
      {"ElectricityBoxDialog",
       {"switch1", "switch1"},
       [](MiniGames& t) {
         EXPECT_EQ(t.Top<ElectricityBoxDialog>().electricityBoxItems[1]->AnswerID, 2);
       }},
  };
  for (const auto& game : games) {
    SCOPED_TRACE(game.dialog);
    Open(game.dialog, 1);
    for (const char* press : game.presses) {
      Hand().Tap(press);
      Hand().Wait(0.05);
    }
    game.check(*this);
  }
}

// Tapped quickly, a tile hides under the finger; it comes back after a wrong try with its plain
// face, and no tile slides into the place of one that is used.
TEST_F(MiniGames, PunchBagTilesKeepTheirPlacesAndComeBackPlain) {
  Open("PunchbagCodeDialog", 1);
  PunchbagCodeDialog& game = Top<PunchbagCodeDialog>();
  std::vector<Vec2> places;
  for (const Ref<PunchbagCodeOptions>& tile : game.optionList)
    places.push_back(H().At(tile->Owner()));
  for (const char* tile : {"option0", "option1", "option2"}) {
    Hand().Tap(tile);
    Hand().Wait(0.05);
    for (std::size_t i = 3; i < game.optionList.size(); ++i) {
      EXPECT_EQ(H().At(game.optionList[i]->Owner()), places[i]) << tile << " used, tile " << i;
    }
  }
  Hand().Tap("option3");  // QAET: wrong, and every tile comes back.
  Hand().Wait(0.5);
  for (std::size_t i = 0; i < game.optionList.size(); ++i) {
    SCOPED_TRACE(i);
    const Node& tile = game.optionList[i]->Owner();
    ASSERT_TRUE(tile.IsShown());
    EXPECT_EQ(H().At(tile), places[i]);
    EXPECT_EQ(tile.Need<Image>()->color, Color::White()) << "a tile back from a try looks plain";
  }
}

// The print is the target: a shoe let go beside it starts no scan, and on it one does.
TEST_F(MiniGames, AShoeReleasedBesideThePrintStartsNoScan) {
  Open("FindShoeprintsDialog", 1);
  FindShoeprintsGame& game = *Top<FindShoeprintsDialog>().findShoeprintsGame;
  const Node& print = *Top<FindShoeprintsDialog>().Owner().FindBelow("print");
  // The copy is drawn at its picture's own size: its edge lands 20 units short of the print.
  const float beside = (print.Width() + game.options[2]->img->sprite.region.Size().x) / 2 + 20;
  const Vec2 shoe = Hand().CentreOf("shoe2");
  H().Drag(shoe, H().At(print) - Vec2{beside * MiniGameHand::PixelsPerUnit(), 0});
  Hand().Wait(0.5);
  EXPECT_FALSE(game.scanLine->IsActive());
  EXPECT_FALSE(game.locked);
  H().Drag(shoe, H().At(print) + Vec2{60, 0});
  Hand().Wait(0.5);
  EXPECT_TRUE(game.scanLine->IsActive()) << "a shoe overlapping the print is scanned";
  Hand().Wait(5.5);
  EXPECT_EQ(analysed, 1);
}

}  // namespace
}  // namespace mirelune
