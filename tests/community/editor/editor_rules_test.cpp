/*
 * Checks the calculations behind the level editor without opening its screen: sizing and cutting
 * photos, naming files, holding dragged things in bounds and reading the server's answer to an
 * upload. Each rule is a static function that is given plain values, so no stage, dialog or order
 * of calls is involved. For the cut, the test paints pictures whose pixels carry their own
 * coordinates and reads those back from the result.
 */
#include <gtest/gtest.h>

#include "community/editor/answer_build.h"
#include "community/editor/image_crop.h"
#include "community/editor/photo_dialogs.h"
#include "community/editor/photo_editor_game_area.h"
#include "community/editor/pic_drag.h"

namespace mirelune {
namespace {

TEST(EditorRules, APreviewIsCappedByTheScreenHeightThenRaisedToTheLevelsSize) {
  struct Case {
    Vec2 photo, shown;
  };
  // The longer side is capped at the 1920 given, then the picture is raised until it covers 1024 x
  // 700. The raise comes last and may pass the cap: 2000 x 500 shrinks to 1920 x 480 and then
  // grows by 700 / 480 to 2800 x 700.
  for (const Case& c : {Case{{4000, 3000}, {1920, 1440}}, Case{{800, 600}, {1024, 768}},
                        Case{{2000, 500}, {2800, 700}}, Case{{1024, 700}, {1024, 700}},
                        Case{{1, 1}, {1024, 1024}}, Case{{3000, 4000}, {1440, 1920}}}) {
    const Vec2 shown = CutPicDialog::PicSizeLimit(c.photo, 1920);
    EXPECT_NEAR(shown.x, c.shown.x, 0.01) << c.photo.x << " x " << c.photo.y;
    EXPECT_NEAR(shown.y, c.shown.y, 0.01) << c.photo.x << " x " << c.photo.y;
  }
}

TEST(EditorRules, ACaptureKeepsItsNameBeforeTheFirstDotAndItsExtension) {
  EXPECT_EQ(PicSelectDialog::CaptureName("IMG_5.jpg", 1700000000), "IMG_51700000000.jpg");
  // Text between the first dot and the last extension is dropped, and the time takes its place.
  EXPECT_EQ(PicSelectDialog::CaptureName("photo.edited.jpg", 42), "photo42.jpg");
  EXPECT_EQ(PicSelectDialog::CaptureName("raw", 42), "raw42");
  EXPECT_EQ(PhotoEditorGameArea::CropPath("/d/Picked/1/my photo \"1\".jpg"),
            "/d/Picked/1/crop_my photo \"1\".jpg");
}

// Each source row holds its own number from the bottom, so that a target row tells which source
// row it was read from.
Bitmap Rows(int width, int height) {
  Bitmap rows = Bitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    const int fromBottom = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = rows.At(x, y);
      // Coordinates go beyond 255, so each is split into a remainder and a count of 256s. Row 982
      // is stored as 214 and 3. All four channels carry data, alpha included, so a cut that
      // blended pixels would give false coordinates.
      p[0] = static_cast<std::uint8_t>(fromBottom % 256);
      p[1] = static_cast<std::uint8_t>(fromBottom / 256);
      p[2] = static_cast<std::uint8_t>(x % 256);
      p[3] = static_cast<std::uint8_t>(x / 256);
    }
  }
  return rows;
}
int SourceRow(const Bitmap& cut, int x, int yFromBottom) {
  // Bitmaps store their top row first, hence the flip from a row counted from the bottom.
  const std::uint8_t* p = cut.At(x, cut.height - 1 - yFromBottom);
  return p[0] + 256 * p[1];
}
int SourceColumn(const Bitmap& cut, int x, int yFromBottom) {
  const std::uint8_t* p = cut.At(x, cut.height - 1 - yFromBottom);
  return p[2] + 256 * p[3];
}

TEST(EditorRules, TheCutTakesTheCentreOfAPhotoOfAnyShape) {
  struct Case {
    int width, height;
    int firstRow, firstColumn;  // Of the source, read for the target's lower left pixel.
  };
  for (const Case& c :
       {Case{4032, 3024, 133, 0}, Case{3024, 4032, 982, 0}, Case{4000, 2000, 0, 537}}) {
    const Bitmap cut = ImageCrop::ResampleAndCrop(Rows(c.width, c.height), 1024, 700);
    ASSERT_EQ(cut.width, 1024);
    ASSERT_EQ(cut.height, 700);
    EXPECT_EQ(SourceRow(cut, 0, 0), c.firstRow) << c.width << " x " << c.height;
    EXPECT_EQ(SourceColumn(cut, 0, 0), c.firstColumn) << c.width << " x " << c.height;
  }
  const Bitmap level = Rows(1024, 700);
  EXPECT_EQ(ImageCrop::ResampleAndCrop(level, 1024, 700).pixels, level.pixels)
      << "a photo of the level's size is copied pixel for pixel";
  EXPECT_TRUE(ImageCrop::ResampleAndCrop(Bitmap{}, 1024, 700).Empty());
}

TEST(EditorRules, DraggedThingsStopAtTheirFramesEdge) {
  const Vec2 frame{1024, 700};
  // Positions count from the frame's middle, so the limits are half its size: 512 and 350.
  EXPECT_EQ(AnswerEditor::HeldInside({900, -500}, frame), Vec2(512, -350));
  EXPECT_EQ(AnswerEditor::HeldInside({-20, 30}, frame), Vec2(-20, 30));
  // A picture that must cover its frame may move by half of what it has to spare: (1424 - 1024) /
  // 2 = 200 and (900 - 700) / 2 = 100.
  EXPECT_EQ(PicDrag::HeldCovering({300, 300}, {1424, 900}, frame), Vec2(200, 100));
  EXPECT_EQ(PicDrag::HeldCovering({-300, 40}, {1424, 900}, frame), Vec2(-200, 40));
  EXPECT_EQ(PicDrag::HeldCovering({50, 50}, {800, 600}, frame), Vec2(0, 0))
      << "a picture smaller than its frame stays centred";
}

TEST(EditorRules, TheNewLevelsIdIsReadFromTheAnswer) {
  // The id may come as text or as a number and is handed on as text. An answer without one, or one
  // that is no JSON, gives no value.
  EXPECT_EQ(PhotoEditorGameArea::LevelIdOf(R"({"code":0,"data":{"id":"13"}})"), "13");
  EXPECT_EQ(PhotoEditorGameArea::LevelIdOf(R"({"code":0,"data":{"id":27}})"), "27");
  EXPECT_EQ(PhotoEditorGameArea::LevelIdOf(R"({"code":0,"data":{}})"), std::nullopt);
  EXPECT_EQ(PhotoEditorGameArea::LevelIdOf(R"({"code":0})"), std::nullopt);
  EXPECT_EQ(PhotoEditorGameArea::LevelIdOf("not json"), std::nullopt);
}

}  // namespace
}  // namespace mirelune
