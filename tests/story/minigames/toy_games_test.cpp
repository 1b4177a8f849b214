// Every toy of the clue road played by a player's taps and drags: a wrong move first where the
// game has one, then the way to its prize; the clue is analysed once and opens solved afterwards.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "catalog/progress/clue_recode_manager.h"
#include "engine/core/time.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/balance_dialog.h"
#include "story/minigames/bookrack_dialog.h"
#include "story/minigames/clean_tool_game.h"
#include "story/minigames/color_gradation_dialog.h"
#include "story/minigames/find_business_card_dialog.h"
#include "story/minigames/picture_puzzle_dialog.h"
#include "story/minigames/puzzle_map.h"
#include "story/story_test.h"

namespace mirelune {
namespace {

// Opens one toy at a time on a made-up clue and drives it through the player's fingers. Games()
// pairs a dialog's name with a Play function, and the two EachToy tests run over that table: one
// solves the toy and reopens it, the other strays and closes first and then solves it. Open builds
// a new player on an empty data folder and ends in Reopen, which shows the same clue again and
// counts its completions in analysed. The last two tests use the fixture directly, for a stopped
// clock and a broken palette document.
class ToyGames;
struct Game {
  const char* dialog;
  // True where the deal depends on the seed: such a toy is solved for seeds 1, 2 and 3, the others
  // for seed 1 alone.
  bool shuffles;
  std::function<void(ToyGames&)> play;  // A wrong move where there is one, then the solution.
};

class ToyGames : public StoryTest {
 public:
  void Open(const std::string& dialog, std::uint64_t seed) {
    run.emplace();
    LaunchOptions options;
    options.data = run->Path();
    // Ends the old player before the next is built; assigning straight away would construct the
    // new one while the old was still alive.
    player.reset();
    player =
        std::make_unique<Player>(Player::Setup{.options = options, .seed = seed, .scale = 0.25f});
    player->Wait(Settling);
    TakeReward();
    // Stored before the restart, so the second start finds the level already set.
    player->Set("current_lvl", Json(2));
    player->Restart();
    player->Wait(Settling);
    analysed = 0;
    clue = std::make_shared<Clue>();
    clue->LevelId = 104;
    clue->Order = 9;
    clue->Text = "A muddled thing.";
    clue->TextAnswer = "What the toy kept.";
    clue->PuzzleDialog = dialog;
    clue->GameGuide = "Sort it out.";
    Reopen();
  }
  void Reopen() {
    // ASSERT leaves just this method, so the test itself runs on; if nothing opened, the next call
    // of Top throws.
    ASSERT_TRUE(MiniGameDialog::OpenForClue(clue, [this] { ++analysed; }));
    player->Wait(1);
  }
  // Throws instead of asserting, since ASSERT needs a function that returns void; GoogleTest
  // reports the exception as a failure. It also throws when the top dialog is of another type than
  // T.
  template <class T>
  T& Top() {
    T* game = dynamic_cast<T*>(Dialog<>::Top());
    if (!game) throw std::runtime_error("the game is not on top");
    return *game;
  }
  // Where a node's middle is, as the player's fingers count.
  static Vec2 At(const Node& node) {
    const Vec2 centre = node.ScreenRect().Center();
    // Open leaves the screen size at its default, so a default LaunchOptions has the right height
    // for the flip from y up to y down.
    return {centre.x, LaunchOptions{}.screen.y - centre.y};
  }
  void Tap(Vec2 at) {
    player->Tap(at);
    player->Wait(0.4);
  }
  void Tap(std::string_view name) { Tap(player->CentreOf(name)); }
  // Moves 14 to the right first, so even a drag that ends where it began has moved, then goes to
  // the target in six equal steps. From x 100 to x 160 the finger passes 114, 110, 120 and so on
  // to 160. The 6.0f matters: whole-number division would give 0 until the last step.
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

  Player& Hand() { return *player; }

  std::optional<ScratchFolder> run;
  std::shared_ptr<Clue> clue;
  // Zeroed by Open but not by Reopen, so a solved clue that was analysed again on reopening would
  // show up as 2.
  int analysed = 0;
};

void PlayNecklace(ToyGames& t) {
  // The things on top first, each as many times as it needs.
  for (const auto& [item, taps] : std::vector<std::pair<const char*, int>>{
           {"shawlCushion", 1}, {"goldCushion", 2}, {"knitting", 3}, {"books", 1}}) {
    for (int i = 0; i < taps; ++i) t.Tap(item);
  }
  t.Tap("cushion");
  EXPECT_TRUE(t.Hand().Sees("cushion")) << "the cushion takes two taps";
  t.Tap("cushion");
  EXPECT_EQ(t.analysed, 0);
  // Clearing the covers completes nothing; the tap on the necklace itself ends the game.
  t.Tap("necklace");
}

void PlaySocket(ToyGames& t) {
  t.Tap("socket0");
  t.Hand().Wait(0.5);
  EXPECT_EQ(t.analysed, 0);
  t.Tap("socket1");
  EXPECT_EQ(t.analysed, 0) << "the lamp scene plays first";
  t.Hand().Wait(6);
}

void PlayWord(ToyGames& t) {
  t.Tap("LIFEGUARD");
  EXPECT_EQ(t.analysed, 0);
  t.Tap("LAMPLIGHTER");
}

void PlayBaseball(ToyGames& t) {
  CleanBaseballDialog& game = t.Top<CleanBaseballDialog>();
  t.Drag("paintbrush", "baseball");
  EXPECT_TRUE(game.effects[1]->Owner().IsActive());
  // A drag from the ball itself, after that press, moves and tests nothing.
  t.Drag("baseball", "baseball");
  EXPECT_EQ(t.analysed, 0);
  t.Drag("sponge", "baseball");
}

void PlayBear(ToyGames& t) {
  t.Drag("scissors", "stains");
  t.Drag("broom", "stains");
  EXPECT_EQ(t.analysed, 0);
  t.Drag("soap", "stains");
}

void PlayShoeprints(ToyGames& t) {
  t.Drag("shoe0", "print");
  t.Hand().Wait(4.5);
  EXPECT_EQ(t.analysed, 0);
  t.Drag("shoe2", "print");
  t.Hand().Wait(5.5);
}

void PlayBalance(ToyGames& t) {
  BalanceDialog& game = t.Top<BalanceDialog>();
  t.Drag("weight120", "leftPan");
  // Dropped while the beam still tilts: the first tilt's check already counts 220.
  t.Drag("weight100", "leftPan");
  t.Hand().Wait(3);
  // The weights being back is also what lets the same 120 be dragged a second time below.
  EXPECT_EQ(game.totalWeight, 0) << "too much sends every weight back";
  EXPECT_EQ(t.analysed, 0);
  t.Drag("weight120", "leftPan");
  // 120 + 80 = 200 balances the beam, where 220 was too much.
  t.Drag("weight80", "leftPan");
  t.Hand().Wait(4);
}

// Low on a book's spine, where every book is drawn, however short.
Vec2 Spine(const Node& book) {
  // Rectangles count y from the bottom, so 0.2 is a fifth of the way up.
  const Vec2 point = book.ScreenRect().PointAt({0.5f, 0.2f});
  return {point.x, LaunchOptions{}.screen.y - point.y};
}

// Settles the places from left to right, book i belonging at index i. A book that is out of place
// stands further right, because the places before i are already settled, so moving it never
// disturbs them. With books 2, 0, 1 on the rack, the first move gives 0, 2, 1 and the second 0, 1,
// 2. The first move is a drag and the later ones are pairs of taps, so both ways of moving a book
// can be exercised.
void PlayBookrack(ToyGames& t) {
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

void PlayPicture(ToyGames& t) {
  PicturePuzzleDialog& game = t.Top<PicturePuzzleDialog>();
  for (const Ref<PicturePuzzleClick>& tile : game.pieceList) {
    if (tile->isMatched()) continue;
    for (const Ref<PicturePuzzleClick>& other : game.pieceList) {
      // Finds the tile now standing on this tile's home, with a tolerance of 1 because positions
      // are floats. That other tile is not at its own home, so swapping the two never undoes a
      // settled one.
      if (Distance(other->Owner().anchoredPosition, tile->originPos) < 1) {
        t.Tap(ToyGames::At(tile->Owner()));
        t.Tap(ToyGames::At(other->Owner()));
        break;
      }
    }
    ASSERT_TRUE(tile->isMatched());
  }
}

void PlayBusinessCard(ToyGames& t) {
  FindBusinessCardDialog& game = t.Top<FindBusinessCardDialog>();
  t.Tap("card");
  t.Hand().Wait(2.5);
  EXPECT_EQ(t.analysed, 0) << "the card is still covered";
  const Vec2 desk = t.Hand().CentreOf("desk");
  for (std::size_t i = 0; i < game.cells.size(); ++i) {
    // Lays the cells out in two columns beside the card, even ones left and odd ones right, two to
    // a row. Cell 3 goes to 280 right on the middle row, cell 0 to 280 left and 160 up. The cast
    // to float comes before the minus 1, since an unsigned 0 - 1 would wrap to a huge number.
    const float side = i % 2 ? 1 : -1;
    t.Drag(ToyGames::At(game.cells[i]->Owner()),
           desk + Vec2{side * 280, (static_cast<float>(i / 2) - 1) * 160});
  }
  t.Tap("card");
  t.Tap("card");
  t.Hand().Wait(2.5);
}

void PlayTrayJigsaw(ToyGames& t) {
  PuzzleMap& map = *t.Top<PuzzleGameDialog>().puzzleMap;
  const Node& tray0 = map.mapChipInfos[0].answerChip->Owner();
  t.Drag(ToyGames::At(tray0), ToyGames::At(tray0) + Vec2{40, 0});
  EXPECT_FALSE(map.maps[0]->Owner().IsActive()) << "a piece let go over the tray goes back";
  for (ChipInfo& info : map.mapChipInfos) {
    // The home position is local to the board chip's parent, so it has to go through that parent
    // to reach the screen.
    const Vec2 place = info.boardChip->Owner().Parent()->LocalToScreen(info.pos);
    // Let go 20 to the side of the exact place, so the piece has to snap home from nearby.
    t.Drag(ToyGames::At(info.answerChip->Owner()),
           {place.x + 20, LaunchOptions{}.screen.y - place.y});
    EXPECT_TRUE(info.isMatch);
  }
}

// A point of the piece that a finger really grabs there (opaque and not under another piece),
// in fingers' terms, or none.
std::optional<Vec2> GrabPoint(const PuzzleBoardChip& chip) {
  // Placed afresh on every call, because the pieces move between calls and a stale layout would
  // name the wrong one on top.
  const std::vector<Placement> placed = PlaceAll(Stage::Current().Root());
  const Rect box = chip.Owner().ScreenRect();
  // Tries 81 inner points, at tenths from 0.1 to 0.9 both ways; the edges of the box are left out.
  for (int row = 1; row < 10; ++row) {
    for (int column = 1; column < 10; ++column) {
      const Vec2 point = box.PointAt({column / 10.0f, row / 10.0f});
      if (HitTest(placed, point) == chip.chipImg.Get())
        return Vec2{point.x, LaunchOptions{}.screen.y - point.y};
    }
  }
  return std::nullopt;
}

void PlayScatteredJigsaw(ToyGames& t) {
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
      // Measured from centre to home, with y reversed for the finger. A centre at (100, 300) and a
      // home at (160, 500) give (80, -200): 60 plus the 20 of slack to the right, and 200 up.
      // Added to the grab point, it carries the piece correctly wherever the finger holds it.
      const Vec2 travel{place.x - centre.x + 20, centre.y - place.y};
      t.Drag(*grab, *grab + travel);
      EXPECT_TRUE(info.isMatch);
      moved = true;
      // One piece a round, then the scan starts over, since the move may have uncovered a piece
      // that was out of reach. As each round must place one, as many rounds as pieces are enough.
      break;
    }
    ASSERT_TRUE(moved) << "every loose piece is out of reach";
  }
}

void PlayPalette(ToyGames& t) {
  ColorGradationMap& map = *t.Top<ColorGradationDialog>().map;
  ASSERT_GE(map.availableNodes.size(), 2u);
  int away = 0;
  // Adds 1 for each tile that is away from home, the bool counting as 0 or 1.
  for (const ColorGradationNode* node : map.availableNodes) away += !node->isMatch();
  EXPECT_GT(away, 0) << "the shuffle leaves something to do";
  // A nudge of a tile puts it back.
  ColorGradationNode& first = *map.availableNodes[0];
  const Vec2 start = ToyGames::At(first.swapClass.cell->Owner());
  t.Drag(start, start + Vec2{20, 0});
  for (ColorGradationNode* home : map.availableNodes) {
    if (home->isMatch()) continue;
    for (ColorGradationNode* holder : map.availableNodes) {
      // Looks for the slot that now holds the colour belonging to home. Since home is unmatched,
      // that is another slot, and the exchange leaves the matched ones alone.
      if (holder->swapClass.currentId != home->sourceId) continue;
      const Vec2 from = ToyGames::At(holder->swapClass.cell->Owner());
      const Vec2 travel = home->sourcePos - holder->sourcePos;
      // The slots' positions are in the palette's own units with y up, so the travel is scaled by
      // the screen's width over 1080 and its y is reversed. On a screen 540 wide, 100 units become
      // 50.
      t.Drag(from, from + Vec2{travel.x, -travel.y} * (LaunchOptions{}.screen.x / 1080));
      break;
    }
    ASSERT_TRUE(home->isMatch());
  }
}

// The name opens the dialog, picks the grip in Grip and becomes the test's name, so it must be
// unique and made of letters, digits or underscores. A new toy needs a row here and a case in
// Grip.
std::vector<Game> Games() {
  return {{"NecklaceDialog", false, PlayNecklace},
          {"ChooseSocketDialog", false, PlaySocket},
          {"CompleteWordDialog", false, PlayWord},
          {"CleanBaseballDialog", false, PlayBaseball},
          {"CleanBearDialog", false, PlayBear},
          {"FindShoeprintsDialog", false, PlayShoeprints},
          {"BalanceDialog", false, PlayBalance},
          {"BookrackDialog", true, PlayBookrack},
          {"PicturePuzzleDialog", false, PlayPicture},
          {"FindBusinessCardDialog", false, PlayBusinessCard},
          {"PuzzleGameDialog", false, PlayTrayJigsaw},
          {"PuzzleGameDialog2", true, PlayScatteredJigsaw},
          {"ColorGradationDialog", true, PlayPalette}};
}

// Adds the parameter here and not in ToyGames, so that plain TEST_F tests can still use the
// fixture.
class EachToy : public ToyGames, public testing::WithParamInterface<Game> {};

TEST_P(EachToy, SolvesByPlayOnceAndThenStaysSolved) {
  const Game& game = GetParam();
  for (std::uint64_t seed :
       game.shuffles ? std::vector<std::uint64_t>{1, 2, 3} : std::vector<std::uint64_t>{1}) {
    SCOPED_TRACE(testing::Message() << game.dialog << " seed " << seed);
    Open(game.dialog, seed);
    // Good until okBtn closes the dialog; after that the reopened one is fetched anew.
    MiniGameDialog& dialog = Top<MiniGameDialog>();
    EXPECT_FALSE(dialog.okBtn->Owner().IsShown());
    game.play(*this);
    EXPECT_EQ(analysed, 1);
    EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
    EXPECT_TRUE(dialog.okBtn->Owner().IsShown());
    EXPECT_EQ(dialog.titleTxt->text, "What the toy kept.");

    player->Tap("okBtn");
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    Reopen();
    MiniGameDialog& solved = Top<MiniGameDialog>();
    EXPECT_TRUE(solved.dialogContext.isMatched);
    EXPECT_TRUE(solved.okBtn->Owner().IsShown());
    // Not every toy has a separate view for the solved state, so this is checked just where the
    // cast succeeds.
    if (auto* twoViews = dynamic_cast<CMiniGameDialog*>(&solved)) {
      EXPECT_TRUE(twoViews->completeObj->IsShown());
    }
    EXPECT_EQ(analysed, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Toys, EachToy, testing::ValuesIn(Games()),
                         [](const testing::TestParamInfo<Game>& info) {
                           return std::string(info.param.dialog);
                         });

// Where each toy's first thing to carry or press lies, in fingers' terms.
Vec2 Grip(ToyGames& t, std::string_view dialog) {
  const std::vector<std::pair<std::string_view, const char*>> named = {
      {"NecklaceDialog", "books"},         {"ChooseSocketDialog", "socket0"},
      {"CompleteWordDialog", "LIFEGUARD"}, {"CleanBaseballDialog", "paintbrush"},
      {"CleanBearDialog", "soap"},         {"FindShoeprintsDialog", "shoe2"},
      {"BalanceDialog", "weight120"}};
  for (const auto& [game, name] : named) {
    if (game == dialog) return t.Hand().CentreOf(name);
  }
  if (dialog == "BookrackDialog") return Spine(t.Top<BookrackDialog>().books[0]->Owner());
  if (dialog == "PicturePuzzleDialog")
    return ToyGames::At(t.Top<PicturePuzzleDialog>().pieceList[0]->Owner());
  if (dialog == "FindBusinessCardDialog")
    return ToyGames::At(t.Top<FindBusinessCardDialog>().cells[0]->Owner());
  if (dialog == "PuzzleGameDialog")
    return ToyGames::At(t.Top<PuzzleGameDialog>().puzzleMap->mapChipInfos[0].answerChip->Owner());
  if (dialog == "PuzzleGameDialog2")
    return *GrabPoint(*t.Top<PuzzleGameDialog2>().puzzleMap->mapChipInfos[0].boardChip);
  // Reached by any name not handled above; for a toy other than the palette, Top throws here.
  return ToyGames::At(
      t.Top<ColorGradationDialog>().map->availableNodes[0]->swapClass.cell->Owner());
}

TEST_P(EachToy, StraysAndClosingMidDragLeaveTheClueToBePlayedAfresh) {
  const Game& game = GetParam();
  Open(game.dialog, 1);
  // Left of the window and 300 below its lower edge, as fingers count y downwards.
  const Vec2 outside{-200, LaunchOptions{}.screen.y + 300};

  // Closed while a finger carries something.
  Vec2 from = Grip(*this, game.dialog);
  player->Down(0, from);
  for (int step = 1; step <= 4; ++step) player->Move(0, from + Vec2{30.0f * step, 20.0f * step});
  // The dialog closes with the finger still down, so the move and release after it arrive when
  // their target has gone. They must neither fail nor complete the clue.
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
  from = Grip(*this, game.dialog);
  player->Down(0, from);
  player->Move(0, from + Vec2{40, 0});
  // The second finger goes down while the first still holds its thing and is lifted last, so the
  // game sees two overlapping presses whose ends do not match their nesting.
  player->Down(1, from + Vec2{0, 150});
  player->Move(1, from + Vec2{120, 300});
  // Halfway to the outside point, so that the thing is carried across the window before it leaves.
  player->Move(0, (from + outside) * 0.5f);
  player->Move(0, outside);
  player->Up(0);
  player->Move(1, from);
  player->Up(1);
  // Leaves time for whatever was dropped to settle before the game is played from there.
  player->Wait(3);
  EXPECT_EQ(Dialog<>::Top(), &again);
  EXPECT_EQ(analysed, 0);
  // Everything is still within reach: the game plays out from there.
  game.play(*this);
  EXPECT_EQ(analysed, 1);
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
}

// A dialog that stops the game, as the daily reward does, may lie under the toy.
TEST_F(ToyGames, TheLampScenePlaysWhileTheGameIsStopped) {
  Open("ChooseSocketDialog", 1);
  // Set after Open, whose start-up and reward run at normal speed. The play passes just when the
  // lamp scene keeps going at scale 0.
  Time::SetScale(0);
  PlaySocket(*this);
  // Put back before the check, so the scale does not leak into the tests that follow.
  Time::SetScale(1);
  EXPECT_EQ(analysed, 1);
}

// The palette's document missing or broken: the dialog says it cannot be played and closes.
TEST_F(ToyGames, APaletteWithoutAPlayableGridSaysSoAndCloses) {
  // On Linux this link names the running program; its folder's parent holds the content folder, so
  // build/bin/tests leads to build/content.
  const std::filesystem::path baked =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  // Three ways to be unplayable: no document, one cut off in the middle, and one that parses but
  // gives three colours for a 2 by 2 grid, the last of them no colour code.
  for (const char* document : {"", "{\"levels\": [", R"({"levels": [{"width": 2, "height": 2,
      "colors": ["ff0000", "00ff00", "nocolour"], "init": [1, 1, 1]}]})"}) {
    SCOPED_TRACE(document);
    ScratchFolder content;
    const std::filesystem::path root = content.Path();
    for (const auto& entry : std::filesystem::directory_iterator(baked)) {
      if (entry.path().filename() != "Config")
        std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    // Config is a real folder and not a link like its neighbours, because anything created through
    // a link would land in the shared content.
    std::filesystem::create_directory(root / "Config");
    for (const auto& entry : std::filesystem::directory_iterator(baked / "Config")) {
      // This file gets no link: writing through one would overwrite the original palette.
      if (entry.path().filename() != "colorGradation.json")
        std::filesystem::create_symlink(entry.path(), root / "Config" / entry.path().filename());
    }
    // Written only if there is text for it; otherwise the folder simply lacks the file.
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
    // The player belongs to the fixture and would outlive this round, while the content folder it
    // reads from goes at the closing brace. Ending it here keeps that order right.
    player.reset();
  }
}

}  // namespace
}  // namespace mirelune
