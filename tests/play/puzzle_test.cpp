// The tile puzzle of a battle level: every displaced tile starts away from home, swaps bring them
// home, and the wipe hands the picture back.
#include "engine/ui/image.h"
#include "play/missions/puzzle_mode.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Make sets up a 4 by 3 puzzle on a 400 by 300 picture, and Init lays out its tiles at once,
// without a step. Tests then compare tile positions with their homes, swap tiles through
// CheckMatch and watch completed, which counts calls of the callback given to Init.
class Puzzle : public EngineTest {
 protected:
  PuzzleMode& Make(int randomCount) {
    Node& node = canvas->AddChild("puzzle").Sized({400, 300});
    PuzzleMode& mode = node.Add<PuzzleMode>();
    mode.columns = 4;
    mode.rows = 3;
    mode.randomCount = randomCount;
    mode.image = node.AddChild("image").Fill().Add<Image>();
    mode.maskImage = node.Add<Image>();
    mode.holderArea = node.AddChild("holders").Fill();
    mode.itemArea = node.AddChild("items").Fill();
    mode.holderPrefab = [](Node& at) -> Node& {
      // Slots and tiles are pinned to the same corner of areas that fill the same node, so their
      // positions can be compared directly.
      Node& slot = at.AddChild("slot").Pin(anchor::BottomLeft);
      slot.Add<PuzzleHolder>();
      return slot;
    };
    mode.itemPrefab = [](Node& at) -> Node& {
      Node& tile = at.AddChild("tile").Pin(anchor::BottomLeft);
      PuzzleItem& item = tile.Add<PuzzleItem>();
      item.itemImage = tile.Add<Image>();
      return tile;
    };
    mode.stripPrefab = [](Node& at) -> Node& { return at.AddChild("strip"); };
    mode.Init(Sprite(Bitmap{400, 300}), [this] { ++completed; });
    return mode;
  }

  static bool AtHome(const PuzzleItem& tile) {
    return Distance(tile.Owner().anchoredPosition, tile.originPos) <= PuzzleItem::HomeTolerance;
  }

  int completed = 0;
};

TEST_F(Puzzle, EveryDisplacedTileStartsAwayFromHomeAndTheCountStaysPlayable) {
  struct Case {
    int asked, displaced;
  };
  // A single tile has nowhere else to go, so 0 and 1 are raised to 2; 99 is cut to the 4 x 3 = 12
  // tiles there are.
  for (const Case c : {Case{4, 4}, Case{5, 5}, Case{0, 2}, Case{1, 2}, Case{99, 12}}) {
    PuzzleMode& mode = Make(c.asked);
    ASSERT_EQ(static_cast<int>(mode.puzzleList.size()), c.displaced) << c.asked;
    for (const Ref<PuzzleItem>& tile : mode.puzzleList) EXPECT_FALSE(AtHome(*tile)) << c.asked;
    mode.Owner().Destroy();
  }
}

TEST_F(Puzzle, SwappingEveryTileHomeSolvesItAndTheWipeUncoversThePicture) {
  PuzzleMode& mode = Make(5);
  // The puzzle destroys its own node after the wipe, so the end of the test asks this reference
  // and leaves mode alone.
  const Ref<PuzzleMode> alive = mode;
  Step();
  int swaps = 0;
  // Each swap changes who stands where, so the search starts over after it. A full pass without a
  // swap ends the loop, and the cap of 20 stops it if swaps bring nothing home.
  for (bool moved = true; moved && swaps < 20;) {
    moved = false;
    for (const Ref<PuzzleItem>& tile : mode.puzzleList) {
      if (tile->isMatched) continue;
      // The tile that stands on this tile's home.
      for (const Ref<PuzzleItem>& other : mode.puzzleList) {
        if (other.Get() == tile.Get() || other->isMatched) continue;
        if (Distance(other->Owner().anchoredPosition, tile->originPos) > 1) continue;
        // It takes both calls to swap the two tiles. The wait lets them arrive before positions
        // are compared again.
        mode.CheckMatch(*tile);
        mode.CheckMatch(*other);
        Wait(0.3);
        ++swaps;
        moved = true;
        break;
      }
      if (moved) break;
    }
  }
  // A pair takes one swap, which brings both tiles home, and a cycle of three takes two: three in
  // all.
  EXPECT_EQ(swaps, 3);  // Five tiles: two mirror pairs, and a three-way cycle through the middle.
  // Checked before the long wait, while the tiles still exist.
  for (const Ref<PuzzleItem>& tile : mode.puzzleList) EXPECT_TRUE(tile->isMatched);
  EXPECT_EQ(completed, 0);  // The wipe is still running.
  Wait(2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace mirelune
