#include <gtest/gtest.h>

#include <algorithm>

#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "play/missions/special_level_controller.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// The strongest alpha along one row of a sprite, the row given as a share of its height.
int RowAlpha(const Sprite& sprite, float share) {
  const Bitmap& pixels = sprite.texture->Pixels();
  const Rect box = sprite.region;
  const int row =
      std::clamp(static_cast<int>(box.min.y + share * (box.Height() - 1)), 0, pixels.height - 1);
  int strongest = 0;
  for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
    strongest = std::max<int>(strongest, pixels.At(x, row)[3]);
  }
  return strongest;
}

// Jinx leans over a picture in every prank that shows him, waist-up: his figure fades out before
// its lower edge, so no straight cut through his body shows over the level.
TEST(PrankClown, FadesOutBeforeTheEdgeOfHisPicture) {
  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
  player.Wait(2);
  for (const char* prank : {"Prefabs/Missions/GrayPerformer", "Prefabs/Missions/PuzzlePerformer",
                            "Prefabs/Missions/BlockMode"}) {
    SCOPED_TRACE(prank);
    Node* made = InstantiateAt(prank, Stage::Current().SceneRoot());
    ASSERT_NE(made, nullptr);
    LevelClown* clown = made->GetInChildren<LevelClown>();
    ASSERT_NE(clown, nullptr);
    const Image* face = clown->face->Get<Image>();
    ASSERT_TRUE(face && face->sprite);
    // Both edge rows, whichever way up the texture's rows run: the hat's top is clear anyway.
    EXPECT_LT(RowAlpha(face->sprite, 0), 8);
    EXPECT_LT(RowAlpha(face->sprite, 1), 8);
    EXPECT_GT(RowAlpha(face->sprite, 0.5f), 200) << "the figure itself is drawn whole";
    made->Destroy();
  }
}

}  // namespace
}  // namespace mirelune
