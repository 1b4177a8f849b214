#include "bake/kitchen.h"

namespace mirelune::bake {
namespace {

class Story : public Kitchen {
 protected:
  Story() {
    Write("levels/101.svg", Level(FairFirst));
    for (const char* picture :
         {"Clues/key", "StoryCovers/story_cover_01", "StoryUI/clue_001", "StoryUI/fail_001"}) {
      Write(fmt::format("art/{}.svg", picture), "<svg width='8' height='8'/>");
    }
    Write("templates/all.cpp", R"(Add("Dialogs/Lock"); Add("NewModeLevels/Level_048");
      Add("NewModeLevels/Level_049"); Add("NewModeLevels/Level_050");
      Add("NewModeLevels/Level_066");)");
    Write("documents/authors.json", R"([{"level": 101}])");
    Write("documents/levels.json", R"({"levels": [{"id": 101, "clues": [
      {"order": 1, "key": "key", "puzzleDialog": "Lock"}, {"order": 2, "key": "key"},
      {"order": 3, "key": "key", "puzzleDialog": "None"}]}]})");
    Write("documents/chapters.json",
          R"({"chapters": [{"story": 1, "puzzle": "Lock", "levels": [[0, 101], [5, 101]]}]})");
    Write("documents/newmode_levels.json", R"({"levels": [
      {"id": 48, "type": 2, "options": ["a", "b"], "answer": 2}, {"id": 49, "type": 3},
      {"id": 50, "type": 1, "answer": 1}, {"id": 66, "type": 3}]})");
    Write(
        "documents/Config/colorGradation.json",
        R"({"levels": [{"width": 2, "height": 1, "colors": ["ff0000", "00FF00"], "init": [1, 1]}]})");
  }
};

TEST_F(Story, EachSlipInASoundStoryIsFound) {
  ASSERT_EQ(Bake(true), "");

  const struct {
    const char *document, *right, *wrong, *complaint;
  } slips[] = {
      {"levels", R"("order": 3)", R"("order": 11)", "level 101: a clue names difference 11"},
      {"levels", R"("key": "key")", R"("key": "lost")", "no picture Clues/lost"},
      {"levels", "Lock", "Latch", "no template Dialogs/Latch"},
      {"levels", R"("clues": [)", R"("clues": [{"order": 4, "key": "key"},)",
       "than its play shows"},
      {"chapters", "[5, 101]", "[5, 101], [0, 101]", "has 9 clues, and the board 6 cells"},
      {"chapters", "[5, 101]", "[5, 102]", "level 102 is not in levels.json"},
      {"chapters", "[5, 101]", "[2, 101]", "where a play shows fewer than five"},
      {"chapters", "[5, 101]", "[2, 101]", "is a Same level, and has a clue"},
      {"chapters", "[5, 101]", "[2, 101]", "no picture Pictures/Pic_101a"},
      {"chapters", R"("story": 1)", R"("story": 2)", "no picture StoryCovers/story_cover_02"},
      {"authors", "101", "7", "level 7 is not in levels.json"},
      {"newmode_levels", R"("answer": 2)", R"("answer": 3)", "3 names no choice"},
      {"newmode_levels", "66", "67", "no template NewModeLevels/Level_067"},
      {"Config/colorGradation", "ff0000", "#f00", "'#f00' is not six"},
      {"Config/colorGradation", "[1, 1]", "[1]", "one entry for each tile"},
      {"Config/colorGradation", "width", "wide", "'width' not found"},
  };
  for (const auto& slip : slips) {
    const std::string source = fmt::format("documents/{}.json", slip.document);
    const std::string sound = ReadFile(folder / "content" / source);
    const std::string_view right = slip.right;
    Write(source, std::string(sound).replace(sound.find(right), right.size(), slip.wrong));
    EXPECT_THAT(Bake(true), testing::HasSubstr(slip.complaint));
    Write(source, sound);
  }
}

}  // namespace
}  // namespace mirelune::bake
