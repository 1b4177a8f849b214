// The older puzzles, solved by taps: the rotating tiles and the tabbed phone with its note.
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "story/minigames/puzzle_dialogs.h"
#include "story/story_test.h"

namespace mirelune {
namespace {

using testing::Each;
using testing::ElementsAre;

// Solves the two dialogs through taps and key presses and checks when they complete and close.
// Open shows a dialog with a context whose onClose adds to closed, so a test learns both that the
// dialog left and that it reported once. The waits between steps matter: a press during a tile's
// turn is lost, and the phone needs time for its digits, tabs and closing. The first two tests
// share the tile board; the last one plays the phone.
class OlderPuzzles : public StoryTest {
 protected:
  void SetUp() override { Start(); }

  template <class T>
  T& Open(const std::string& name) {
    PuzzleDialogContext context;
    context.onClose = [this] { ++closed; };
    auto* dialog = DialogUtil::ShowDialogWithContext(name, context);
    player->Wait(1);
    return *dynamic_cast<T*>(dialog);
  }
  // Node rectangles count y from the bottom and taps count it from the top, hence the flip: on a
  // screen 800 high, a centre at y 300 is tapped at 500. The default 0.35 s outlasts a quarter
  // turn, which the test that counts turns relies on.
  void TapNode(const Node& node, double thenWait = 0.35) {
    const Vec2 at = node.ScreenRect().Center();
    player->Tap({at.x, Camera::Main().ScreenPixels().y - at.y});
    player->Wait(thenWait);
  }
  void Keys(const std::string& digits) {
    for (char digit : digits) {
      player->Tap("key" + std::string(1, digit));
      player->Wait(0.6);
    }
  }
  std::vector<bool> Dots(const PuzzlePhone& phone) {
    std::vector<bool> filled;
    for (const Ref<Image>& place : phone.codeImages) filled.push_back(place->sprite == phone.dot);
    return filled;
  }

  int closed = 0;
};

TEST_F(OlderPuzzles, TheTilesCompleteOnceEveryOneStandsUprightAfterATurn) {
  auto& dialog = Open<Puzzle001Dialog>("Puzzle001Dialog");
  ASSERT_EQ(dialog.puzzlePieces.size(), 9u);
  player->Back();
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), &dialog) << "the back key is kept from closing it";

  // Two quick presses on one tile turn it once: the second comes while it turns.
  PuzzlePiece& first = *dialog.puzzlePieces[0];
  const int before = first.rotation;
  TapNode(first.Owner(), 0.1);
  TapNode(first.Owner(), 0.3);
  EXPECT_EQ(first.rotation, (before + 90) % 360);

  // Turns go by 90, so a tile lying at 180 takes two taps, through 270 to 0; one that is already
  // upright is left alone.
  for (const Ref<PuzzlePiece>& piece : dialog.puzzlePieces) {
    while (!piece->IsCorrect()) TapNode(piece->Owner());
  }
  player->Wait(0.5);
  EXPECT_TRUE(dialog.completeImage->Owner().IsShown()) << "the seal grows over the picture";
  EXPECT_EQ(closed, 0);
  player->Wait(2.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
}

TEST_F(OlderPuzzles, ATileBoardDealtUprightNeedsATileTurnedRoundOnce) {
  auto& dialog = Open<Puzzle001Dialog>("Puzzle001Dialog");
  for (const Ref<PuzzlePiece>& piece : dialog.puzzlePieces) {
    // Deals the tile again at rotation 0 with the picture it had, and gives it the dialog's own
    // check to call.
    piece->Setup(piece->image->sprite, 0, [&dialog] { dialog.OnPieceCorrect(); });
  }
  PuzzlePiece& tile = *dialog.puzzlePieces[4];
  // Three turns bring the tile to 270, still wrong; the fourth wraps to 0 and completes the board.
  for (int turn = 0; turn < 3; ++turn) TapNode(tile.Owner());
  player->Wait(3);
  EXPECT_EQ(closed, 0) << "nothing completes before a turn ends upright";
  TapNode(tile.Owner());
  player->Wait(3);
  EXPECT_EQ(closed, 1);
}

TEST_F(OlderPuzzles, ThePhoneOpensToTheCodeOnTobiassNote) {
  auto& dialog = Open<Puzzle002Dialog>("Puzzle002Dialog");
  auto& phone = *dialog.Owner().GetInChildren<PuzzlePhone>();
  EXPECT_EQ(dialog.puzzleItems[0]->alpha, 1);
  EXPECT_EQ(dialog.puzzleItems[1]->alpha, 0);

  player->Tap("tab1");
  player->Wait(0.6);
  EXPECT_EQ(dialog.puzzleItems[1]->alpha, 1);
  EXPECT_EQ(dialog.puzzleItems[0]->alpha, 0);
  EXPECT_TRUE(player->Sees("busTicket"));
  player->Tap("tab0");
  player->Wait(0.6);

  Keys("614");
  EXPECT_THAT(Dots(phone), ElementsAre(true, true, true, false));
  Keys("8");  // A wrong fourth digit never shows four dots: the try is emptied first.
  EXPECT_THAT(Dots(phone), Each(false));
  EXPECT_TRUE(phone.input.empty());
  // Starts from an empty input, because the wrong try before it was cleared.
  Keys("6147");
  EXPECT_TRUE(phone.isWin);
  player->Wait(0.2);
  EXPECT_TRUE(phone.clueImage->Owner().IsShown());
  // If the win did not stop the keys, the input would grow to 61471.
  Keys("1");
  EXPECT_EQ(phone.input, "6147") << "an open phone takes no more digits";
  player->Wait(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
}

}  // namespace
}  // namespace mirelune
