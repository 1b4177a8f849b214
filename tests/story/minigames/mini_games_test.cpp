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

#include "catalog/progress/clue_recode_manager.h"
#include "engine/core/time.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/balance_dialog.h"
#include "story/minigames/bookrack_dialog.h"
#include "story/minigames/clean_tool_game.h"
#include "story/minigames/code_lock_dialogs.h"
#include "story/minigames/color_gradation_dialog.h"
#include "story/minigames/find_business_card_dialog.h"
#include "story/minigames/gesture_code_dialog.h"
#include "story/minigames/pair_lock_dialogs.h"
#include "story/minigames/picture_puzzle_dialog.h"
#include "story/minigames/puzzle_map.h"
#include "story/minigames/rotation_dialogs.h"
#include "story/story_test.h"

namespace mirelune {
namespace {

class MiniGames;
struct Game {
  const char* dialog;
  bool shuffles;
  std::function<void(MiniGames&)> play;  // A wrong move where there is one, then the solution.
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
    T* game = dynamic_cast<T*>(Dialog<>::Top());
    if (!game) throw std::runtime_error("the game is not on top");
    return *game;
  }
  // Where a node's middle is, as the player's fingers count.
  static Vec2 At(const Node& node) {
    const Vec2 centre = node.ScreenRect().Center();
    return {centre.x, LaunchOptions{}.screen.y - centre.y};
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
  void Tap(Vec2 at) {
    player->Tap(at);
    player->Wait(0.4);
  }
  void Tap(std::string_view name) { Tap(player->CentreOf(name)); }
  void Drag(Vec2 from, Vec2 to) {
    player->Down(0, from);
    player->Move(0, from + Vec2{14, 0});
    for (int step = 1; step <= 6; ++step) player->Move(0, from + (to - from) * (step / 6.0f));
    player->Up(0);
    player->Wait(0.1);
  }
  void Drag(std::string_view from, std::string_view to) {
    Drag(player->CentreOf(from), player->CentreOf(to));
  }
  // One stroke from dot to dot, each given as its column and row from the bottom.
  void Stroke(const std::vector<GridStep>& dots) {
    const auto at = [this](GridStep dot) {
      return player->CentreOf("GestureCodeCell" + std::to_string(dot.x) + std::to_string(dot.y));
    };
    Vec2 from = at(dots.front());
    player->Down(0, from);
    player->Move(0, from + Vec2{8, 8});
    for (GridStep dot : dots) {
      const Vec2 to = at(dot);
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
      return centre + Vec2{Radius * std::cos(r), -Radius * std::sin(r)};
    };
    player->Down(0, point(0));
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

void PlayGesture(MiniGames& t) {
  GestureCodeDialog& game = t.Top<GestureCodeDialog>();
  t.Press("Hint");
  EXPECT_TRUE(t.Shows(game.hintHand)) << "a hand walks the first stroke";
  EXPECT_EQ(game.hintNodes.size(), 2u);
  t.Stroke({{0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}});  // Five dots of the wrong shape.
  EXPECT_EQ(t.analysed, 0);
  EXPECT_TRUE(game.lineRenderer->points.empty());
  EXPECT_FALSE(game.nodes[1][1].isConnected) << "a wrong stroke goes dark";
  t.Stroke({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
}

void PlayLogin(MiniGames& t) {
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

void PlayArithmetic(MiniGames& t) {
  t.Keys("84");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "84") << "two figures wait for a third";
  t.Keys("5");
  EXPECT_EQ(t.Top<ArithmeticDialog>().answerTxt->text, "");
  t.Keys("377");
}

void PlayPunchbag(MiniGames& t) {
  PunchbagCodeDialog& game = t.Top<PunchbagCodeDialog>();
  for (const char* tile : {"option0", "option1", "option2", "option3"}) t.Press(tile);  // QAET
  EXPECT_EQ(game.responseStr, "");
  EXPECT_TRUE(t.Hand().Sees("optionList/option0")) << "every tile comes back";
  t.Press("option5");
  EXPECT_FALSE(t.Hand().Sees("optionList/option5")) << "a tile is used once a try";
  for (const char* tile : {"option2", "option3", "option0"}) t.Press(tile);  // ETQ
  EXPECT_TRUE(t.Shows(game.punchbag2));
  EXPECT_EQ(t.analysed, 0) << "only the paper finishes";
  t.Press("punchbag2/paper");
}

void PlayWardrobe(MiniGames& t) {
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

void PlayTwentyFour(MiniGames& t) {
  TwentyFourPointDialog& game = t.Top<TwentyFourPointDialog>();
  // 13 + 2 x 8 - 21 is 8: the board clears.
  for (const char* button : {"option0", "option1", "option3", "option2"}) t.Press(button);
  EXPECT_TRUE(game.twentyFourPointGame->results.empty());
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "");
  t.Press("option3");
  t.Press("option5");
  t.Press("OnDeleteClick");
  EXPECT_EQ(game.twentyFourPointGame->chars[0]->valueTxt->text, "8");
  EXPECT_EQ(game.twentyFourPointGame->chars[1]->valueTxt->text, "");
  // 8 + 2 x 13 - 10.
  for (const char* button : {"option1", "option0", "option4"}) t.Press(button);
  EXPECT_TRUE(t.Shows(game.box));
  t.Hand().Wait(1);
  t.Press("tie");
}

void PlayElectricity(MiniGames& t) {
  for (int i = 1; i < 5; ++i) t.Press("switch" + std::to_string(i), i);
  EXPECT_EQ(t.analysed, 0) << "the lamps come on first";
  t.Hand().Wait(1);
}

void PlayMatchLock(MiniGames& t) {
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

void PlayZipper(MiniGames& t) {
  OpenZipperDialog& game = t.Top<OpenZipperDialog>();
  const Node* first = &game.gameMap->Owner();
  t.Press("OnLeftClick");
  t.Press("OnLeftClick");  // The second flap opens to the right.
  EXPECT_NE(&game.gameMap->Owner(), first) << "a wrong side brings a fresh board";
  EXPECT_EQ(game.gameMap->cells.size(), 5u);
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

void PlayGears(MiniGames& t) {
  GearLockerDialog& game = t.Top<GearLockerDialog>();
  const auto& gears = game.gearLockerGame->gearItems;
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const float angle = gears[i]->Angle();
    t.TurnGear(i, angle > 180 ? 360 - angle : -angle);
  }
  EXPECT_TRUE(t.Shows(game.chest));
  t.Hand().Wait(0.6);
  t.Hand().Tap("ticket");
  t.Hand().Wait(1);
  EXPECT_EQ(t.analysed, 0) << "the ticket is still flying";
  t.Hand().Wait(2.5);
}

void PlayHiddenBox(MiniGames& t) {
  HiddenBoxDialog& game = t.Top<HiddenBoxDialog>();
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    const std::string tile = "cell" + std::to_string(i);
    if (game.cells[i]->IsMatch()) {  // Turned away and all the way back.
      t.Hand().Tap(tile);
      t.Hand().Wait(0.4);
    }
    for (int turn = 0; turn < 8 && !game.cells[i]->IsMatch(); ++turn) {
      t.Hand().Tap(tile);
      t.Hand().Wait(0.4);
    }
    ASSERT_TRUE(game.cells[i]->IsMatch()) << tile;
  }
  EXPECT_EQ(t.analysed, 0);
  t.Press("OnOpenClick");
}

void PlayWaterPipes(MiniGames& t) {
  WaterPipeDialog& game = t.Top<WaterPipeDialog>();
  WaterPipeMap& map = *game.waterPipeMap;
  EXPECT_FALSE(map.unMatchList.empty()) << "the shuffle leaves something to turn";
  const auto turn = [&t](const Ref<WaterPipeCell>& cell) {
    t.Hand().Tap(cell->Owner().name);
    t.Hand().Wait(0.35);
  };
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
  EXPECT_EQ(map.cells.back()->rotation, source);
  for (const Ref<WaterPipeCell>& cell : map.cells) {
    if (cell->isSource || cell->isUseless) continue;
    for (int turns = 0; turns < 4 && !cell->IsMatch(); ++turns) turn(cell);
    ASSERT_TRUE(cell->IsMatch()) << cell->Owner().name;
  }
  EXPECT_TRUE(map.unMatchList.empty());
  EXPECT_TRUE(t.Shows(game.box));
  t.Hand().Wait(1.1);
  t.Press("clothes");
}

void PlayNecklace(MiniGames& t) {
  // The things on top first, each as many times as it needs.
  for (const auto& [item, taps] : std::vector<std::pair<const char*, int>>{
           {"shawlCushion", 1}, {"goldCushion", 2}, {"knitting", 3}, {"books", 1}}) {
    for (int i = 0; i < taps; ++i) t.Tap(item);
  }
  t.Tap("cushion");
  EXPECT_TRUE(t.Hand().Sees("cushion")) << "the cushion takes two taps";
  t.Tap("cushion");
  EXPECT_EQ(t.analysed, 0);
  t.Tap("necklace");
}

void PlaySocket(MiniGames& t) {
  t.Tap("socket0");
  t.Hand().Wait(0.5);
  EXPECT_EQ(t.analysed, 0);
  t.Tap("socket1");
  EXPECT_EQ(t.analysed, 0) << "the lamp scene plays first";
  t.Hand().Wait(6);
}

void PlayWord(MiniGames& t) {
  t.Tap("LIFEGUARD");
  EXPECT_EQ(t.analysed, 0);
  t.Tap("LAMPLIGHTER");
}

void PlayBaseball(MiniGames& t) {
  CleanBaseballDialog& game = t.Top<CleanBaseballDialog>();
  t.Drag("paintbrush", "baseball");
  EXPECT_TRUE(game.effects[1]->Owner().IsActive());
  // A drag from the ball itself, after that press, moves and tests nothing.
  t.Drag("baseball", "baseball");
  EXPECT_EQ(t.analysed, 0);
  t.Drag("sponge", "baseball");
}

void PlayBear(MiniGames& t) {
  t.Drag("scissors", "stains");
  t.Drag("broom", "stains");
  EXPECT_EQ(t.analysed, 0);
  t.Drag("soap", "stains");
}

void PlayShoeprints(MiniGames& t) {
  t.Drag("shoe0", "print");
  t.Hand().Wait(4.5);
  EXPECT_EQ(t.analysed, 0);
  t.Drag("shoe2", "print");
  t.Hand().Wait(5.5);
}

void PlayBalance(MiniGames& t) {
  BalanceDialog& game = t.Top<BalanceDialog>();
  t.Drag("weight120", "leftPan");
  // Dropped while the beam still tilts: the first tilt's check already counts 220.
  t.Drag("weight100", "leftPan");
  t.Hand().Wait(3);
  EXPECT_EQ(game.totalWeight, 0) << "too much sends every weight back";
  EXPECT_EQ(t.analysed, 0);
  t.Drag("weight120", "leftPan");
  t.Drag("weight80", "leftPan");
  t.Hand().Wait(4);
}

// Low on a book's spine, where every book is drawn, however short.
Vec2 Spine(const Node& book) {
  const Vec2 point = book.ScreenRect().PointAt({0.5f, 0.2f});
  return {point.x, LaunchOptions{}.screen.y - point.y};
}

void PlayBookrack(MiniGames& t) {
  BookrackDialog& game = t.Top<BookrackDialog>();
  bool dragged = false;
  for (std::size_t i = 0; i < game.books.size(); ++i) {
    Node& book = game.books[i]->Owner();
    if (book.SiblingIndex() == static_cast<int>(i)) continue;
    Node& there = game.bookRack->Child(static_cast<int>(i));
    if (!dragged) {
      t.Drag(Spine(book), Spine(there));
      dragged = true;
    } else {
      t.Tap(Spine(there));
      t.Tap(Spine(book));
    }
    ASSERT_EQ(book.SiblingIndex(), static_cast<int>(i));
  }
}

void PlayPicture(MiniGames& t) {
  PicturePuzzleDialog& game = t.Top<PicturePuzzleDialog>();
  for (const Ref<PicturePuzzleClick>& tile : game.pieceList) {
    if (tile->isMatched()) continue;
    for (const Ref<PicturePuzzleClick>& other : game.pieceList) {
      if (Distance(other->Owner().anchoredPosition, tile->originPos) < 1) {
        t.Tap(MiniGames::At(tile->Owner()));
        t.Tap(MiniGames::At(other->Owner()));
        break;
      }
    }
    ASSERT_TRUE(tile->isMatched());
  }
}

void PlayBusinessCard(MiniGames& t) {
  FindBusinessCardDialog& game = t.Top<FindBusinessCardDialog>();
  t.Tap("card");
  t.Hand().Wait(2.5);
  EXPECT_EQ(t.analysed, 0) << "the card is still covered";
  const Vec2 desk = t.Hand().CentreOf("desk");
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    const float side = i % 2 ? 1 : -1;
    t.Drag(MiniGames::At(game.cells[i]->Owner()),
           desk + Vec2{side * 280, (static_cast<float>(i / 2) - 1) * 160});
  }
  t.Tap("card");
  t.Tap("card");
  t.Hand().Wait(2.5);
}

void PlayTrayJigsaw(MiniGames& t) {
  PuzzleMap& map = *t.Top<PuzzleGameDialog>().puzzleMap;
  const Node& tray0 = map.mapChipInfos[0].answerChip->Owner();
  t.Drag(MiniGames::At(tray0), MiniGames::At(tray0) + Vec2{40, 0});
  EXPECT_FALSE(map.maps[0]->Owner().IsActive()) << "a piece let go over the tray goes back";
  for (ChipInfo& info : map.mapChipInfos) {
    const Vec2 place = info.boardChip->Owner().Parent()->LocalToScreen(info.pos);
    t.Drag(MiniGames::At(info.answerChip->Owner()),
           {place.x + 20, LaunchOptions{}.screen.y - place.y});
    EXPECT_TRUE(info.isMatch);
  }
}

// A point of the piece that a finger really grabs there (opaque and not under another piece),
// in fingers' terms, or none.
std::optional<Vec2> GrabPoint(const PuzzleBoardChip& chip) {
  const std::vector<Placement> placed = PlaceAll(Stage::Current().Root());
  const Rect box = chip.Owner().ScreenRect();
  for (int row = 1; row < 10; ++row) {
    for (int column = 1; column < 10; ++column) {
      const Vec2 point = box.PointAt({column / 10.0f, row / 10.0f});
      if (HitTest(placed, point) == chip.chipImg.Get())
        return Vec2{point.x, LaunchOptions{}.screen.y - point.y};
    }
  }
  return std::nullopt;
}

void PlayScatteredJigsaw(MiniGames& t) {
  SimpleDragPuzzleMap& map = *t.Top<PuzzleGameDialog2>().puzzleMap;
  // Loose pieces may lie under others: each round takes a piece that can be grabbed.
  for (std::size_t round = 0; round < map.mapChipInfos.size(); ++round) {
    bool moved = false;
    for (ChipInfo& info : map.mapChipInfos) {
      if (info.isMatch) continue;
      const std::optional<Vec2> grab = GrabPoint(*info.boardChip);
      if (!grab) continue;
      const Node& piece = info.boardChip->Owner();
      const Vec2 place = piece.Parent()->LocalToScreen(info.pos);
      const Vec2 centre = piece.ScreenRect().Center();
      const Vec2 travel{place.x - centre.x + 20, centre.y - place.y};
      t.Drag(*grab, *grab + travel);
      EXPECT_TRUE(info.isMatch);
      moved = true;
      break;
    }
    ASSERT_TRUE(moved) << "every loose piece is out of reach";
  }
}

void PlayPalette(MiniGames& t) {
  ColorGradationMap& map = *t.Top<ColorGradationDialog>().map;
  ASSERT_GE(map.availableNodes.size(), 2u);
  int away = 0;
  for (const ColorGradationNode* node : map.availableNodes) away += !node->isMatch();
  EXPECT_GT(away, 0) << "the shuffle leaves something to do";
  // A nudge of a tile puts it back.
  ColorGradationNode& first = *map.availableNodes[0];
  const Vec2 start = MiniGames::At(first.swapClass.cell->Owner());
  t.Drag(start, start + Vec2{20, 0});
  for (ColorGradationNode* home : map.availableNodes) {
    if (home->isMatch()) continue;
    for (ColorGradationNode* holder : map.availableNodes) {
      if (holder->swapClass.currentId != home->sourceId) continue;
      const Vec2 from = MiniGames::At(holder->swapClass.cell->Owner());
      const Vec2 travel = home->sourcePos - holder->sourcePos;
      t.Drag(from, from + Vec2{travel.x, -travel.y} * (LaunchOptions{}.screen.x / 1080));
      break;
    }
    ASSERT_TRUE(home->isMatch());
  }
}

// Where a game's first thing to press or carry lies, in fingers' terms.
using Grip = std::function<Vec2(MiniGames&)>;
Grip Named(std::string name, Vec2 shift = {}) {
  return [name = std::move(name), shift](MiniGames& t) { return t.Hand().CentreOf(name) + shift; };
}

// Plays up to the game's last motion, which ends in the finish a moment later.
void EndElectricity(MiniGames& t) {
  for (int i = 1; i < 4; ++i) t.Press("switch" + std::to_string(i), i);
  t.Press("switch4", 3);
  t.Hand().Tap("switch4");
  t.Hand().Wait(0.45);  // The lamps take 0.8 s.
}

void EndGears(MiniGames& t) {
  const auto& gears = t.Top<GearLockerDialog>().gearLockerGame->gearItems;
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const float angle = gears[i]->Angle();
    t.TurnGear(i, angle > 180 ? 360 - angle : -angle);
  }
  t.Hand().Wait(0.6);
  t.Hand().Tap("ticket");
  t.Hand().Wait(2.6);  // The ticket flies for 3 s.
}

void EndSocket(MiniGames& t) {
  t.Tap("socket1");
  t.Hand().Wait(4.4);  // The lamp scene takes 5 s.
}

void EndShoeprints(MiniGames& t) {
  t.Drag("shoe2", "print");
  t.Hand().Wait(4.6);  // The scan and the mark take 5 s.
}

void EndBalance(MiniGames& t) {
  t.Drag("weight120", "leftPan");
  t.Hand().Wait(1.5);
  t.Drag("weight80", "leftPan");
  t.Hand().Wait(0.4);  // The beam takes 0.8 s to level.
}

void EndBusinessCard(MiniGames& t) {
  FindBusinessCardDialog& game = t.Top<FindBusinessCardDialog>();
  const Vec2 desk = t.Hand().CentreOf("desk");
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    const float side = i % 2 ? 1 : -1;
    t.Drag(MiniGames::At(game.cells[i]->Owner()),
           desk + Vec2{side * 280, (static_cast<float>(i / 2) - 1) * 160});
  }
  t.Tap("card");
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
           if (!cell->isSource) return MiniGames::At(cell->Owner());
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
       [](MiniGames& t) { return Spine(t.Top<BookrackDialog>().books[0]->Owner()); }},
      {{"PicturePuzzleDialog", false, PlayPicture},
       [](MiniGames& t) {
         return MiniGames::At(t.Top<PicturePuzzleDialog>().pieceList[0]->Owner());
       }},
      {{"FindBusinessCardDialog", false, PlayBusinessCard},
       [](MiniGames& t) {
         return MiniGames::At(t.Top<FindBusinessCardDialog>().cells[0]->Owner());
       },
       EndBusinessCard},
      {{"PuzzleGameDialog", false, PlayTrayJigsaw},
       [](MiniGames& t) {
         return MiniGames::At(
             t.Top<PuzzleGameDialog>().puzzleMap->mapChipInfos[0].answerChip->Owner());
       }},
      {{"PuzzleGameDialog2", true, PlayScatteredJigsaw},
       [](MiniGames& t) {
         return *GrabPoint(*t.Top<PuzzleGameDialog2>().puzzleMap->mapChipInfos[0].boardChip);
       }},
      {{"ColorGradationDialog", true, PlayPalette},
       [](MiniGames& t) {
         return MiniGames::At(
             t.Top<ColorGradationDialog>().map->availableNodes[0]->swapClass.cell->Owner());
       }},
  };
  return entries;
}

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

}  // namespace
}  // namespace mirelune
