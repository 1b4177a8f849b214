/*
 * Builds one complete story that bakes without complaint, then spoils it in one place at a time
 * and expects the matching complaint. The constructor of Story writes levels, chapters, pictures,
 * template calls and documents that refer to one another, so a change to one of them may need a
 * change in the others and in the table of slips, which finds its places by their text.
 */
#include "bake/documents/story_check.h"
#include "bake/kitchen.h"

namespace mirelune::bake {
namespace {

// Its template is added through the constant TemplateName and not by a literal path, so the
// constructor treats it apart and also writes the header that defines the constant.
constexpr std::string_view ImportantClue = "ImportantClueDialog";

// A sound story in seven chapters: levels 201 to 206 lead to the mini-games, 207 in each chapter
// after the first reveals the answer before, and the last chapter holds three levels of each
// mission on the clueless 208 and the Same pair 102.
class Story : public Kitchen {
 protected:
  Story() {
    Write("levels/101.svg", Level(FairFirst));
    // The three clues cover a puzzle of their own, no puzzleDialog at all, and the word "None".
    std::string levels = R"({"id": 101, "clues": [
      {"order": 1, "key": "key", "puzzleDialog": "Lock"}, {"order": 2, "key": "key"},
      {"order": 3, "key": "key", "puzzleDialog": "None"}]})";
    std::string templates = R"(Add("Dialogs/Lock");)";
    for (int i = 0; const char* dialog : StoryDialogs) {
      // Deals the dialogs out in fives. Index 7, for example, becomes clue 7 % 5 + 1 = 3 of level
      // 201 + 7 / 5 = 202.
      const int id = 201 + i / 5;
      if (i % 5 == 0) levels += fmt::format(R"(, {{"id": {}, "clues": [)", id);
      levels += fmt::format(R"({}{{"order": {}, "key": "key", "puzzleDialog": "{}"}})",
                            i % 5 == 0 ? "" : ", ", i % 5 + 1, dialog);
      // The last dialog closes its level too, even when that level has fewer than five clues.
      if (i % 5 == 4 || i + 1 == std::ssize(StoryDialogs)) levels += "]}";
      // ImportantClue is a string_view, so this compares the text and not the pointers.
      templates += dialog == ImportantClue ? R"( Add(ImportantClueDialog::TemplateName);)"
                                           : fmt::format(R"( Add("Dialogs/{}");)", dialog);
      ++i;
    }
    levels += R"(, {"id": 207, "clues": [
      {"order": 1, "key": "key", "puzzleDialog": "None", "answer": 1}]}, {"id": 208}, {"id": 102})";
    // Levels 208 and 102 get no drawing here; their finished pictures are written under art/
    // below.
    for (int id = 201; id <= 207; ++id) Write(fmt::format("levels/{}.svg", id), Level(FairFirst));
    Write("documents/levels.json", R"({"levels": [)" + levels + "]}");

    std::string chapters =
        R"({"story": 1, "puzzle": "Lock", "levels": [[0, 101], [0, 208], [0, 208], [5, 101]]})";
    for (int number = 2; number <= 7; ++number) {
      // Chapters 3 to 7 take levels 201 to 205, since 198 + 3 = 201 and 198 + 7 = 205. That leaves
      // 206, which holds the remainder of the dialogs, for chapter 2.
      const int clues = number == 2 ? 206 : 198 + number;  // The second chapter shows four.
      chapters += fmt::format(R"(, {{"story": {}, "levels": [[0, {}], [0, 207])", number, clues);
      // Missions 1 to 4 get three slots each. Mission 5 gets two, because [5, 101] in chapter 1 is
      // its third.
      if (number == 7) {
        chapters +=
            ", [1, 208], [1, 208], [1, 208], [2, 102], [2, 102], [2, 102], [3, 208], "
            "[3, 208], [3, 208], [4, 208], [4, 208], [4, 208], [5, 208], [5, 208]";
      }
      chapters += "]}";
    }
    Write("documents/chapters.json", R"({"chapters": [)" + chapters + "]}");

    // One clue picture is enough because the clues above share the key "key".
    std::vector<std::string> pictures = {"Clues/key", "Pictures/Pic_208", "Pictures/Pic_102a"};
    for (int story = 1; story <= 7; ++story) {
      pictures.push_back(fmt::format("StoryCovers/story_cover_{:02}", story));
      pictures.push_back(fmt::format("StoryUI/clue_{:03}", story));
      pictures.push_back(fmt::format("StoryUI/fail_{:03}", story));
    }
    for (const std::string& picture : pictures) {
      Write(fmt::format("art/{}.svg", picture), "<svg width='8' height='8'/>");
    }
    // This text lies in the scratch folder and is not compiled. Its Add calls stand for the
    // templates that the story may name.
    Write("templates/all.cpp", templates + R"( Add("NewModeLevels/Level_048");
      Add("NewModeLevels/Level_049"); Add("NewModeLevels/Level_050");
      Add("NewModeLevels/Level_066");)");
    Write("story/important_clue_dialog.h",
          R"(static constexpr const char* TemplateName = "ImportantClueDialog";)");
    Write("documents/NewModeLevels/Level_050.json", R"({"kind": "memory",
      "story": "Pictures/Pic_208", "question": "Pictures/Pic_208",
      "choices": [{"x": 0, "y": 0, "width": 100, "height": 100}]})");
    Write("documents/authors.json", R"([{"level": 101}])");
    // Answers count from 1: level 48 has two options, so 2 is the last good answer, and the slip
    // that makes it 3 names no choice.
    Write("documents/newmode_levels.json", R"({"levels": [
      {"id": 48, "type": 2, "options": ["a", "b"], "answer": 2}, {"id": 49, "type": 3},
      {"id": 50, "type": 1, "answer": 1}, {"id": 66, "type": 3}]})");
    // Two by one tiles need two colours and two entries in "init".
    Write(
        "documents/Config/colorGradation.json",
        R"({"levels": [{"width": 2, "height": 1, "colors": ["ff0000", "00FF00"], "init": [1, 1]}]})");
  }
};

TEST_F(Story, EachSlipInASoundStoryIsFound) {
  // The sound story has to pass first, or a complaint found below could have been there from the
  // start.
  ASSERT_EQ(Bake(true), "");

  // Each row swaps one piece of text for another. In chapter 1, for example, two slots of level
  // 101 with three clues each fill the 6 cells of the board exactly, so a third slot makes 9
  // clues.
  const struct {
    const char *source, *right, *wrong, *complaint;
  } slips[] = {
      {"documents/levels.json", R"("order": 3)", R"("order": 11)",
       "level 101: a clue names difference 11"},
      {"documents/levels.json", R"("key": "key")", R"("key": "lost")", "no picture Clues/lost"},
      {"documents/levels.json", "Lock", "Latch", "no template Dialogs/Latch"},
      {"documents/levels.json", R"("clues": [)", R"("clues": [{"order": 4, "key": "key"},)",
       "than its play shows"},
      {"documents/chapters.json", "[5, 101]", "[5, 101], [0, 101]",
       "has 9 clues, and the board 6 cells"},
      {"documents/chapters.json", "[0, 101], [0, 208]", "[0, 101], [1, 208]",
       "level 208 is among the game's first 3 and has a mission"},
      {"documents/chapters.json", "[3, 208], ", "",
       "the Night mission appears 2 times, fewer than 3"},
      {"documents/chapters.json", "[5, 101]]", "[5, 101], [0, 207]]",
       "chapter 1 hides 1 answer clues"},
      {"documents/levels.json", R"("answer": 1)", R"("answer": 0)",
       "chapter 2 hides 0 answer clues of chapter 1"},
      {"documents/levels.json", "BalanceDialog", "Lock", "no clue shown leads to BalanceDialog"},
      {"documents/chapters.json", "[5, 101]", "[5, 109]", "level 109 is not in levels.json"},
      {"documents/chapters.json", "[5, 101]", "[2, 101]", "where a play shows fewer than five"},
      {"documents/chapters.json", "[5, 101]", "[2, 101]", "is a Same level, and has a clue"},
      {"documents/chapters.json", "[5, 101]", "[2, 101]", "no picture Pictures/Pic_101a"},
      {"documents/chapters.json", R"("story": 1)", R"("story": 8)",
       "no picture StoryCovers/story_cover_08"},
      {"documents/authors.json", "101", "7", "level 7 is not in levels.json"},
      {"documents/newmode_levels.json", R"("answer": 2)", R"("answer": 3)", "3 names no choice"},
      {"documents/newmode_levels.json", "66", "67", "no template NewModeLevels/Level_067"},
      {"documents/NewModeLevels/Level_050.json", R"([{"x")", R"([], "was": [{"x")",
       "names no choice of its 0"},
      {"documents/NewModeLevels/Level_050.json", R"("story": "Pictures/Pic_208")",
       R"("story": "Pictures/lost")", "no picture Pictures/lost"},
      {"documents/Config/colorGradation.json", "ff0000", "#f00", "'#f00' is not six"},
      {"documents/Config/colorGradation.json", "[1, 1]", "[1]", "one entry for each tile"},
      {"documents/Config/colorGradation.json", "width", "wide", "'width' not found"},
      {"story/important_clue_dialog.h", "ImportantClueDialog", "ImportantClue",
       "no template Dialogs/ImportantClueDialog"},
  };
  for (const auto& slip : slips) {
    const std::string source = slip.source;
    const std::string sound = ReadFile(folder / "content" / source);
    const std::string_view right = slip.right;
    // Changes the first place where `right` occurs, so the order of the text in the source
    // matters: the first "order": 3 is that of level 101. If `right` does not occur, find gives
    // npos and replace throws std::out_of_range.
    Write(source, std::string(sound).replace(sound.find(right), right.size(), slip.wrong));
    EXPECT_THAT(Bake(true), testing::HasSubstr(slip.complaint));
    // Restores the source so that the next row is the one slip in the story. The check above is an
    // EXPECT, so this runs even when it fails.
    Write(source, sound);
  }
}

}  // namespace
}  // namespace mirelune::bake
