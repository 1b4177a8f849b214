/*
 * Bakes levels drawn as small SVG pictures and checks the templates, overlays and complaints that
 * come out. One test goes beneath Bake() and calls SurveyPicture itself, so that it can compare
 * pixels. Places in the templates are counted from the centre of the 1024 by 700 picture, with y
 * upwards, while the drawings count from the top left corner.
 */
#include "bake/kitchen.h"
#include "bake/levels/review.h"
#include "bake/levels/survey.h"

namespace mirelune::bake {
namespace {

using testing::HasSubstr;

class Levels : public Kitchen {
 protected:
  // One prop for each letter; the first five are the items.
  static std::string Same(std::string_view props) {
    std::string things;
    for (int n = 1; char prop : props) {
      // The items stand at x = 160, 320, 480, 640 and 800. A sixth prop at 960 gets no data-item
      // and is mere scenery.
      things += fmt::format(R"(<use href="#prop-{}" {} x="{}" y="99" width="40" height="40"/>)",
                            prop, n <= 5 ? fmt::format("data-item='{}'", n) : "", n * 160);
      ++n;
    }
    return Picture(things);
  }
};

TEST_F(Levels, TheTemplatePlacesBothKindsOfOverlayFromTheCentreUpwards) {
  Write("levels/101.svg", Level(FairFirst));
  ASSERT_EQ(Bake(), "");
  const std::string items = ReadFile(Baked("Levels/Level_101.json"));
  // The centre of FairFirst is (612, 550), which gives 612 - 512 = 100 and 350 - 550 = -200. The
  // overlay keeps that centre and is 4 wider on each side than the 40 of the rectangle.
  EXPECT_THAT(items, HasSubstr(R"({"x": 100, "y": -200, "width": 48, "height": 48, )"
                               R"("sprite": "Levels/Level_101/1"})"));
  // Number 2 has its centre at (150, 120), so 150 - 512 = -362 and 350 - 120 = 230. It is drawn
  // with data-without, hence the other sprite key.
  EXPECT_THAT(items, HasSubstr(R"({"x": -362, "y": 230, "width": 48, "height": 48, )"
                               R"("anotherSprite": "Levels/Level_101/2"})"));
  EXPECT_TRUE(exists(Baked("Levels/Level_101/10.png")));
  EXPECT_TRUE(exists(Baked("Pictures/Pic_101.jpg")));
}

TEST_F(Levels, AnOverlayShowsItsOwnDifferenceAndNoOther) {
  // Hard cases for cutting overlays apart: number 2 begins 4 units right of number 1, a white bar
  // lies across number 1, number 3 shows twice because its group is used again at half opacity,
  // and number 4 runs over the right and bottom edges.
  Write("levels/101.svg", Picture(R"(
    <rect data-without="1" x="100" y="100" width="60" height="60" fill="red"/>
    <rect data-with="2" x="164" y="100" width="60" height="60" fill="blue"/>
    <rect x="120" y="90" width="10" height="90" fill="white"/>
    <g id="bank"><circle data-without="3" cx="500" cy="300" r="20"/></g>
    <use href="#bank" y="70" opacity="0.5"/>
    <circle data-without="4" cx="1020" cy="690" r="30"/>)"));
  Problems problems;
  const SharedDefinitions shared(folder / "none", problems);
  const PropSet props(folder / "props");
  const MarkedPicture picture(folder / "content/levels/101.svg", MarkedPicture::Kind::Differences,
                              shared);
  const Survey survey = SurveyPicture(picture, props);
  ASSERT_EQ(survey.changes.size(), 4U);
  for (const Change& change : survey.changes) {
    // Laying one change over the base must give the same pixels as drawing the picture with that
    // number alone applied. A stray piece of a neighbour or a lost second copy would show up as a
    // changed pixel.
    Raster shown = survey.base;
    LayOver(shown, change);
    EXPECT_TRUE(ChangedPixels(shown, picture.Applying({change.number}).Render(props)).empty())
        << "difference " << change.number;
  }
}

TEST_F(Levels, AnUnfairDifferenceIsNamed) {
  // The 3 gives the level the Night mission, without which the night window would have no bearing
  // on it.
  Write("documents/chapters.json", R"({"chapters": [{"levels": [[3, 101]]}]})");
  // The grey #848484 is just 4 steps from the background #808080, so its pixels do not count as
  // changed. By the usual luma weights #d06060 is about 129 against 128, so it differs in hue but
  // hardly in brightness. At y = 459 the centre is 479, which is 159 below number 9 at 320.
  const std::pair<const char*, const char*> cases[] = {
      {R"(x="600" y="550" width="8" height="8")", "too few pixels"},
      {R"(x="600" y="550" width="40" height="40" fill="#848484")", "too few pixels"},
      {R"(x="600" y="550" width="40" height="40" fill="#d06060")", "only hue"},
      {R"(x="500" y="550" width="204" height="10")", "where a tap is wrong"},
      {R"(x="490" y="459" width="40" height="40")", "is only 159 from number 1"},
      {R"(x="980" y="655" width="40" height="40")", "the night window misses it"},
  };
  for (const auto& [shape, complaint] : cases) {
    Write("levels/101.svg", Level(fmt::format(R"(<rect data-without="1" {}/>)", shape)));
    EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("101.svg:2: difference"), HasSubstr(complaint)));
  }
  Write("levels/101.svg", Level(R"(<rect data-with="1" x="490" y="460" width="40" height="40"/>)"));
  EXPECT_EQ(Bake(), "") << "exactly 160 apart is fair";

  // Numbers 2 to 10 without a first; the next picture is the reverse, a first with nothing after
  // it.
  Write("levels/101.svg", Level(""));
  EXPECT_THAT(Bake(), HasSubstr("there is no difference 1"));
  Write("levels/101.svg", Picture(FairFirst));
  EXPECT_THAT(Bake(), HasSubstr("has 1 differences"));
}

TEST_F(Levels, SamePicturesShareFiveItemsInOrderAndNothingElse) {
  Write("levels/303a.svg", Same("abcdef"));
  EXPECT_THAT(Bake(), HasSubstr("303b.svg: cannot be read"));
  // The first picture has the items a to e and f as scenery. The rows lack an item, swap two
  // items, repeat the scenery f, and repeat the item a as scenery. The pair passes once the sixth
  // prop is g, which the first picture does not have.
  for (const auto& [props, complaint] : {std::pair{"abcd", "has 4 items"},
                                         {"bacdeg", "item 1: is not the same thing"},
                                         {"abcdef", "prop 'f' is no item"},
                                         {"abcdea", "prop 'a' is no item"}}) {
    Write("levels/303b.svg", Same(props));
    EXPECT_THAT(Bake(), HasSubstr(complaint));
  }
  Write("levels/303b.svg", Same("abcdeg"));
  EXPECT_EQ(Bake(), "");
  // Item 1 has its centre at (180, 119): 180 - 512 = -332 and 350 - 119 = 231. The entry names no
  // sprite.
  EXPECT_THAT(ReadFile(Baked("Levels/Level_303b.json")),
              HasSubstr(R"({"x": -332, "y": 231, "width": 48, "height": 48})"));
}

}  // namespace
}  // namespace mirelune::bake
