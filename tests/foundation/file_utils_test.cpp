/*
 * Fixes the format of saved records and the way they are read back. A record type lists its fields
 * once in Members, and that list drives both saving and loading. The tests write into a scratch
 * folder, compare the text itself where the exact form matters, and then load it again. A missing
 * file gives no value, while a damaged one throws.
 */
#include "foundation/records/file_utils.h"

#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

struct ShownAnswers {
  std::map<int, std::vector<int>> levelAnswers;
  // Self is deduced, so one list of fields serves a const record being saved as well as one being
  // filled.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("levelAnswers", self.levelAnswers);
  }
};

struct Clue {
  std::string name;
  std::optional<std::string> note;
  bool analysed = false;
  std::map<std::string, int> marks;
  // Not zero, so that a test can tell a kept default from a cleared field.
  int order = 7;
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("name", self.name), visit("note", self.note), visit("analysed", self.analysed);
    visit("marks", self.marks), visit("order", self.order);
  }
};

class Records : public testing::Test {
 protected:
  std::string Path(const char* name) const { return folder.Path() + "/" + name; }
  ScratchFolder folder;
};

TEST_F(Records, AreSavedInTheIndentedFormByteForByte) {
  // The keys are given as 12 and 7, but the map orders them, so 7 comes first in the file. A
  // filled map is written as an array of Key and Value pairs.
  const ShownAnswers answers{{{12, {0, 2, 4}}, {7, {1}}}};
  ASSERT_TRUE(FileUtils::SaveJsonFile(Path("ABCSDE.dat"), answers));
  EXPECT_EQ(ReadFile(Path("ABCSDE.dat")),
            "{\n"
            "    \"levelAnswers\": [\n"
            "        {\n"
            "            \"Key\": 7,\n"
            "            \"Value\": [\n"
            "                1\n"
            "            ]\n"
            "        },\n"
            "        {\n"
            "            \"Key\": 12,\n"
            "            \"Value\": [\n"
            "                0,\n"
            "                2,\n"
            "                4\n"
            "            ]\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_EQ(FileUtils::LoadObjectToFile<ShownAnswers>(Path("ABCSDE.dat"))->levelAnswers,
            answers.levelAnswers);
}

TEST_F(Records, ReadBothFormsOfAMapAndKeepWhatIsAbsent) {
  // The other accepted form is an object whose text keys are turned into numbers: "3" becomes 3.
  // An empty list still keeps its key.
  ASSERT_TRUE(WriteFileDurably(Path("keyed.dat"), R"({"levelAnswers": {"3": [5], "9": []}})"));
  EXPECT_EQ(FileUtils::LoadObjectToFile<ShownAnswers>(Path("keyed.dat"))->levelAnswers,
            (std::map<int, std::vector<int>>{{3, {5}}, {9, {}}}));

  // The unknown "stranger" is skipped, and the absent order stays at 7.
  ASSERT_TRUE(WriteFileDurably(Path("clue.dat"), R"({"name": "Ring", "stranger": 1})"));
  const Clue clue = *FileUtils::LoadObjectToFile<Clue>(Path("clue.dat"));
  EXPECT_EQ(clue.name, "Ring");
  EXPECT_EQ(clue.order, 7);
  EXPECT_EQ(clue.note, std::nullopt);
}

TEST_F(Records, TextsSurviveEveryEscapeTheWriterMakes) {
  // The null character is appended on its own, because inside the literal it would end the string
  // there. Standard JSON has no \a or \0 escape, so the reader must accept the writer's own forms.
  Clue clue{.name = std::string("quote\" slash\\ bell\a nul") + '\0' + " tab\t é \b\f\n\r",
            .note = std::nullopt,
            .analysed = true,
            .marks = {{"north", 2}}};
  ASSERT_TRUE(FileUtils::SaveJsonFile(Path("clue.dat"), clue));
  const std::string text = *ReadFile(Path("clue.dat"));
  EXPECT_NE(text.find(R"(bell\a nul\0 tab\t \u00e9 \b\f\n\r")"), std::string::npos) << text;
  EXPECT_NE(text.find("\"note\": null"), std::string::npos);
  for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 128);

  const Clue back = *FileUtils::LoadObjectToFile<Clue>(Path("clue.dat"));
  EXPECT_EQ(back.name, clue.name);
  EXPECT_TRUE(back.analysed);
  EXPECT_EQ(back.marks, clue.marks);
}

TEST_F(Records, AMissingFileIsNoneAndABrokenOneAnError) {
  EXPECT_EQ(FileUtils::LoadObjectToFile<Clue>(Path("none.dat")), std::nullopt);
  // Looking for a record must not create its file.
  EXPECT_FALSE(FileExists(Path("none.dat")));
  // Cut off inside a string, as a half-finished write would leave it.
  ASSERT_TRUE(WriteFileDurably(Path("torn.dat"), "{\"name\": \"Ri"));
  EXPECT_THROW(FileUtils::LoadObjectToFile<Clue>(Path("torn.dat")), FileUtils::Unreadable);
}

TEST_F(Records, AnEmptyMapIsAnEmptyObject) {
  ASSERT_TRUE(FileUtils::SaveJsonFile(Path("empty.dat"), ShownAnswers{}));
  const std::string text = *ReadFile(Path("empty.dat"));
  // Unlike a filled map, an empty one is written as an object, and the reader must take that as no
  // entries.
  EXPECT_TRUE(text.starts_with("{\n    \"levelAnswers\": {\n")) << text;
  EXPECT_TRUE(FileUtils::LoadObjectToFile<ShownAnswers>(Path("empty.dat"))->levelAnswers.empty());
}

}  // namespace
}  // namespace mirelune
