// A player's hand on the clue mini-games: the presses, strokes and drags they take, and the way
// to each game's prize, played as a player who knows the answer would from the game's opening.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog.h"
#include "story/minigames/balance_dialog.h"
#include "story/minigames/bookrack_dialog.h"
#include "story/minigames/code_lock_dialogs.h"
#include "story/minigames/color_gradation_dialog.h"
#include "story/minigames/find_business_card_dialog.h"
#include "story/minigames/gesture_code_dialog.h"
#include "story/minigames/pair_lock_dialogs.h"
#include "story/minigames/picture_puzzle_dialog.h"
#include "story/minigames/puzzle_map.h"
#include "story/minigames/rotation_dialogs.h"

namespace mirelune {

class MiniGameHand {
 public:
  explicit MiniGameHand(Player& player) : player(&player) {}

  Player& Fingers() { return *player; }

  // The dialog on top as the game it is; throws when another one is on top.
  template <class T>
  T& Top() const {
    T* game = dynamic_cast<T*>(Dialog<>::Top());
    if (!game) throw std::runtime_error("the game is not on top");
    return *game;
  }

  // Where a node's middle is, as the player's fingers count.
  Vec2 At(const Node& node) const { return player->FromScreen(node.ScreenRect().Center()); }
  // A point of a node's box, from its bottom left, as the fingers count.
  Vec2 At(const Node& node, Vec2 within) const {
    return player->FromScreen(node.ScreenRect().PointAt(within));
  }
  // Canvas units, which the games' own positions are in, as screen pixels: the canvas fits the
  // screen by its narrower side.
  static float PixelsPerUnit() {
    const Vec2 screen = Camera::Main().ScreenPixels();
    return std::min(screen.x / 1080, screen.y / 1920);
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
  // Low on a book's spine, where every book is drawn, however short.
  Vec2 Spine(const Node& book) const { return At(book, {0.5f, 0.2f}); }
  // A point of a loose jigsaw piece that a finger really grabs there (opaque and not under
  // another piece), or none.
  std::optional<Vec2> GrabPoint(const PuzzleBoardChip& chip) const {
    const std::vector<Placement> placed = PlaceAll(Stage::Current().Root());
    const Rect box = chip.Owner().ScreenRect();
    for (int row = 1; row < 10; ++row) {
      for (int column = 1; column < 10; ++column) {
        const Vec2 point = box.PointAt({column / 10.0f, row / 10.0f});
        if (HitTest(placed, point) == chip.chipImg.Get()) return player->FromScreen(point);
      }
    }
    return std::nullopt;
  }
  // Carries the desk's covers aside, two by two to the left and the right.
  void ClearTheDesk() {
    FindBusinessCardDialog& game = Top<FindBusinessCardDialog>();
    const Vec2 desk = player->CentreOf("desk");
    for (std::size_t i = 0; i < game.cells.size(); ++i) {
      const float side = i % 2 ? 1 : -1;
      const std::size_t pair = i / 2;
      Drag(At(game.cells[i]->Owner()),
           desk + Vec2{side * 280, (static_cast<float>(pair) - 1) * 160});
    }
  }

  // A game's way to its prize from where it opens. `beforeLast` runs just before the move that
  // finishes the game (before the last round, in a game that ends on whichever move is last).
  using Solution = std::function<void(MiniGameHand&, const std::function<void()>& beforeLast)>;

  // The games whose way is known, by their templates' names.
  static const std::map<std::string, Solution, std::less<>>& Solutions();

  // Plays the game on top, named by its template, to its prize; false for a game it does not
  // know.
  bool Solve(
      std::string_view dialog, const std::function<void()>& beforeLast = [] {}) {
    const auto found = Solutions().find(dialog);
    if (found == Solutions().end()) return false;
    found->second(*this, beforeLast);
    return true;
  }

 private:
  Player* player;
};

namespace mini_game_solutions {

using Last = const std::function<void()>&;

inline void Gesture(MiniGameHand& h, Last last) {
  last();
  h.Stroke({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
}

inline void Login(MiniGameHand& h, Last last) {
  h.Press("inputField");
  h.Keys("73958462");
  last();
  h.Press("OnLoginClickEvent");
}

inline void Arithmetic(MiniGameHand& h, Last last) {
  h.Keys("37");
  last();
  h.Keys("7");
}

inline void Punchbag(MiniGameHand& h, Last last) {
  for (const char* tile : {"option5", "option2", "option3", "option0"}) h.Press(tile);  // ?ETQ
  last();
  h.Press("punchbag2/paper");
}

inline void Wardrobe(MiniGameHand& h, Last last) {
  h.Press("wheel0/OnBottomClickButton");  // 0 goes down to 9.
  h.Press("wheel1/OnTopClickButton", 3);
  h.Press("wheel2/OnBottomClickButton", 3);
  h.Press("wheel3/OnTopClickButton");
  last();
  h.Press("door/paper");
}

inline void TwentyFour(MiniGameHand& h, Last last) {
  // 8 + 2 x 13 - 10.
  for (const char* button : {"option3", "option1", "option0", "option4"}) h.Press(button);
  h.Fingers().Wait(1);
  last();
  h.Press("tie");
}

inline void Electricity(MiniGameHand& h, Last last) {
  for (int i = 1; i < 5; ++i) h.Press("switch" + std::to_string(i), i);
  last();
  h.Fingers().Wait(1);  // The lamps come on.
}

inline void MatchLock(MiniGameHand& h, Last last) {
  for (const char* cell : {"cell0", "cell6", "cell1", "cell7", "cell2", "cell4", "cell3"}) {
    h.Press(cell);
  }
  last();
  h.Press("cell5");
}

inline void Zipper(MiniGameHand& h, Last last) {
  for (const char* side : {"OnLeftClick", "OnRightClick", "OnRightClick", "OnLeftClick"}) {
    h.Press(side);
  }
  h.Press("OnRightClick");
  last();
  h.Press("context");
}

inline void Gears(MiniGameHand& h, Last last) {
  const auto& gears = h.Top<GearLockerDialog>().gearLockerGame->gearItems;
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const float angle = gears[i]->Angle();
    h.TurnGear(i, angle > 180 ? 360 - angle : -angle);
  }
  h.Fingers().Wait(0.6);
  h.Fingers().Tap("ticket");
  h.Fingers().Wait(1);
  last();
  h.Fingers().Wait(2.5);  // The ticket flies.
}

inline void HiddenBox(MiniGameHand& h, Last last) {
  HiddenBoxDialog& game = h.Top<HiddenBoxDialog>();
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    for (int turn = 0; turn < 8 && !game.cells[i]->IsMatch(); ++turn) {
      h.Fingers().Tap("cell" + std::to_string(i));
      h.Fingers().Wait(0.4);
    }
    ASSERT_TRUE(game.cells[i]->IsMatch()) << "cell" << i;
  }
  last();
  h.Press("OnOpenClick");
}

inline void WaterPipes(MiniGameHand& h, Last last) {
  WaterPipeMap& map = *h.Top<WaterPipeDialog>().waterPipeMap;
  for (const Ref<WaterPipeCell>& cell : map.cells) {
    if (cell->isSource || cell->isUseless) continue;
    for (int turns = 0; turns < 4 && !cell->IsMatch(); ++turns) {
      h.Fingers().Tap(cell->Owner().name);
      h.Fingers().Wait(0.35);
    }
    ASSERT_TRUE(cell->IsMatch()) << cell->Owner().name;
  }
  h.Fingers().Wait(1.1);
  last();
  h.Press("clothes");
}

inline void Necklace(MiniGameHand& h, Last last) {
  // The things on top first, each until it is gone.
  for (const char* item : {"shawlCushion", "goldCushion", "knitting", "books", "cushion"}) {
    for (int taps = 0; taps < 4 && h.Fingers().Sees(item); ++taps) h.Tap(item);
  }
  last();
  h.Tap("necklace");
}

inline void Socket(MiniGameHand& h, Last last) {
  h.Tap("socket1");
  last();
  h.Fingers().Wait(6);  // The lamp scene.
}

inline void Word(MiniGameHand& h, Last last) {
  last();
  h.Tap("LAMPLIGHTER");
}

inline void Baseball(MiniGameHand& h, Last last) {
  h.Drag("paintbrush", "baseball");
  last();
  h.Drag("sponge", "baseball");
}

inline void Bear(MiniGameHand& h, Last last) {
  last();
  h.Drag("soap", "stains");
}

inline void Shoeprints(MiniGameHand& h, Last last) {
  h.Drag("shoe2", "print");
  last();
  h.Fingers().Wait(5.5);  // The scan and the mark.
}

inline void Balance(MiniGameHand& h, Last last) {
  h.Drag("weight120", "leftPan");
  last();
  h.Drag("weight80", "leftPan");
  h.Fingers().Wait(4);  // The beam levels.
}

inline void Bookrack(MiniGameHand& h, Last last) {
  BookrackDialog& game = h.Top<BookrackDialog>();
  last();
  bool dragged = false;
  for (std::size_t i = 0; i < game.books.size(); ++i) {
    Node& book = game.books[i]->Owner();
    if (book.SiblingIndex() == static_cast<int>(i)) continue;
    Node& there = game.bookRack->Child(static_cast<int>(i));
    if (!dragged) {  // One book carried, the others swapped by taps.
      h.Drag(h.Spine(book), h.Spine(there));
      dragged = true;
    } else {
      h.Tap(h.Spine(there));
      h.Tap(h.Spine(book));
    }
    ASSERT_EQ(book.SiblingIndex(), static_cast<int>(i));
  }
}

inline void Picture(MiniGameHand& h, Last last) {
  PicturePuzzleDialog& game = h.Top<PicturePuzzleDialog>();
  last();
  for (const Ref<PicturePuzzleClick>& tile : game.pieceList) {
    if (tile->isMatched()) continue;
    for (const Ref<PicturePuzzleClick>& other : game.pieceList) {
      if (Distance(other->Owner().anchoredPosition, tile->originPos) < 1) {
        h.Tap(h.At(tile->Owner()));
        h.Tap(h.At(other->Owner()));
        break;
      }
    }
    ASSERT_TRUE(tile->isMatched());
  }
}

inline void BusinessCard(MiniGameHand& h, Last last) {
  h.ClearTheDesk();
  h.Tap("card");
  h.Tap("card");
  last();
  h.Fingers().Wait(2.5);  // The card comes up.
}

inline void TrayJigsaw(MiniGameHand& h, Last last) {
  PuzzleMap& map = *h.Top<PuzzleGameDialog>().puzzleMap;
  last();
  for (ChipInfo& info : map.mapChipInfos) {
    const Vec2 place = info.boardChip->Owner().Parent()->LocalToScreen(info.pos);
    h.Drag(h.At(info.answerChip->Owner()), h.Fingers().FromScreen(place) + Vec2{20, 0});
    EXPECT_TRUE(info.isMatch);
  }
}

inline void ScatteredJigsaw(MiniGameHand& h, Last last) {
  SimpleDragPuzzleMap& map = *h.Top<PuzzleGameDialog2>().puzzleMap;
  last();
  // Loose pieces may lie under others: each round takes a piece that can be grabbed.
  for (std::size_t round = 0; round < map.mapChipInfos.size(); ++round) {
    bool moved = false;
    for (ChipInfo& info : map.mapChipInfos) {
      if (info.isMatch) continue;
      const std::optional<Vec2> grab = h.GrabPoint(*info.boardChip);
      if (!grab) continue;
      const Node& piece = info.boardChip->Owner();
      const Vec2 place = piece.Parent()->LocalToScreen(info.pos);
      const Vec2 centre = piece.ScreenRect().Center();
      h.Drag(*grab, *grab + Vec2{place.x - centre.x + 20, centre.y - place.y});
      EXPECT_TRUE(info.isMatch);
      moved = true;
      break;
    }
    ASSERT_TRUE(moved) << "every loose piece is out of reach";
  }
}

inline void Palette(MiniGameHand& h, Last last) {
  ColorGradationMap& map = *h.Top<ColorGradationDialog>().map;
  last();
  for (ColorGradationNode* home : map.availableNodes) {
    if (home->isMatch()) continue;
    for (ColorGradationNode* holder : map.availableNodes) {
      if (holder->swapClass.currentId != home->sourceId) continue;
      const Vec2 from = h.At(holder->swapClass.cell->Owner());
      const Vec2 travel = home->sourcePos - holder->sourcePos;
      h.Drag(from, from + Vec2{travel.x, -travel.y} * MiniGameHand::PixelsPerUnit());
      break;
    }
    ASSERT_TRUE(home->isMatch());
  }
}

}  // namespace mini_game_solutions

inline const std::map<std::string, MiniGameHand::Solution, std::less<>>& MiniGameHand::Solutions() {
  namespace s = mini_game_solutions;
  static const std::map<std::string, Solution, std::less<>> solutions{
      {"GestureCodeDialog", s::Gesture},
      {"LoginEmailDialog", s::Login},
      {"ArithmeticDialog", s::Arithmetic},
      {"PunchbagCodeDialog", s::Punchbag},
      {"WardrobeCodeDialog", s::Wardrobe},
      {"TwentyFourPointDialog", s::TwentyFour},
      {"ElectricityBoxDialog", s::Electricity},
      {"MatchLockDialog", s::MatchLock},
      {"OpenZipperDialog", s::Zipper},
      {"GearLockerDialog", s::Gears},
      {"HiddenBoxDialog", s::HiddenBox},
      {"WaterPipeDialog", s::WaterPipes},
      {"NecklaceDialog", s::Necklace},
      {"ChooseSocketDialog", s::Socket},
      {"CompleteWordDialog", s::Word},
      {"CleanBaseballDialog", s::Baseball},
      {"CleanBearDialog", s::Bear},
      {"FindShoeprintsDialog", s::Shoeprints},
      {"BalanceDialog", s::Balance},
      {"BookrackDialog", s::Bookrack},
      {"PicturePuzzleDialog", s::Picture},
      {"FindBusinessCardDialog", s::BusinessCard},
      {"PuzzleGameDialog", s::TrayJigsaw},
      {"PuzzleGameDialog2", s::ScatteredJigsaw},
      {"ColorGradationDialog", s::Palette},
  };
  return solutions;
}

}  // namespace mirelune
