/*
 * Checks what the clue keeper writes to its data file and what it makes of a file that is good,
 * partly usable or cut short. The tests save through Keeper() or put their own text in place with
 * WriteData(), call Start() to begin a new run on the same folder, and then look at the records or
 * ask for single answers.
 */
#include <gmock/gmock.h>

#include "catalog_fixture.h"

namespace mirelune {
namespace {

class ClueRecords : public CatalogTest {
 protected:
  // Asks for the manager anew on each call, since Start() throws the old engine away.
  ClueRecodeManager& Keeper() { return ClueRecodeManager::Ensure(); }

  // Level and order are enough to find a stored clue; the lookups below fill in nothing else.
  static Clue MakeClue(int level, int order) {
    Clue clue;
    clue.LevelId = level;
    clue.Order = order;
    return clue;
  }
};

TEST_F(ClueRecords, TheFileHoldsCluesAnswersAndRevealsInTheirIndentedForm) {
  Clue clue = MakeClue(12, 3);
  clue.Key = "cap";
  // The curly quote, the double quotes, the tab and the backslash go into the file as escapes. The
  // fields left unset become null.
  clue.Text = "Pip\u2019s cap \"lost\"\tby the \\ gate";
  clue.PuzzleDialog = "None";
  clue.IsAnalysed = true;
  Keeper().SaveClueRecode(clue);
  // Goes into the file as the single text "3_1", the key and then its answer.
  Keeper().SaveAnswerRecode(3, 1);
  Keeper().SaveShowAnswerRecode(2);
  EXPECT_EQ(ReadData("N8s4KR.ngl"),
            "{\n"
            "    \"clueList\": [\n"
            "        {\n"
            "            \"LevelId\": 12,\n"
            "            \"Order\": 3,\n"
            "            \"Key\": \"cap\",\n"
            "            \"KeyAnswer\": null,\n"
            "            \"Text\": \"Pip\\u2019s cap \\\"lost\\\"\\tby the \\\\ gate\",\n"
            "            \"TextAnswer\": null,\n"
            "            \"IsAnalysed\": true,\n"
            "            \"PuzzleDialog\": \"None\",\n"
            "            \"GameGuide\": null,\n"
            "            \"IsAnswer\": false\n"
            "        }\n"
            "    ],\n"
            "    \"answerList\": [\n"
            "        \"3_1\"\n"
            "    ],\n"
            "    \"showAnswerList\": [\n"
            "        2\n"
            "    ]\n"
            "}");

  Start();
  Clue asked = MakeClue(12, 3);
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(asked));
  EXPECT_EQ(Keeper().ClueRecode.front().second.Text, clue.Text);
  int answer = 0;
  EXPECT_TRUE(ClueRecodeManager::GetAnswer(3, answer));
  EXPECT_EQ(answer, 1);
  // A miss also sets the answer to 0, so the 1 from the call before does not linger.
  EXPECT_FALSE(ClueRecodeManager::GetAnswer(4, answer));
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(ClueRecodeManager::IsShowAnswer(2));
  EXPECT_FALSE(ClueRecodeManager::IsShowAnswer(3));
}

TEST_F(ClueRecords, ReadingForgivesWhatItCanAndSkipsTheRest) {
  WriteData("N8s4KR.ngl", R"({
    "clueList": [{"LevelId": 4, "Order": 1, "IsAnalysed": false},
                 {"LevelId": 4, "Order": 1, "Key": "later", "IsAnalysed": false}],
    "answerList": ["3_1", "4_x", "5", "6_2_1", "3_2"],
    "showAnswerList": null})");
  Start();
  ClueRecodeManager& keeper = Keeper();
  ASSERT_EQ(keeper.ClueRecode.size(), 1U) << "a later clue with the same key replaces";
  EXPECT_EQ(keeper.ClueRecode[0].second.Key, "later");
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(MakeClue(4, 1))) << "every stored clue is analysed";
  // "3_2" replaces "3_1" under the key 3. "4_x" has no number after the underscore, "5" has no
  // second part and "6_2_1" has one too many, so these are skipped.
  EXPECT_EQ(keeper.AnswerRecode, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_TRUE(keeper.ShowAnswerRecode.empty());

  // Saving the same reveal twice leaves one entry.
  keeper.SaveShowAnswerRecode(5);
  keeper.SaveShowAnswerRecode(5);
  EXPECT_EQ(keeper.ShowAnswerRecode, (std::vector{5}));
}

TEST_F(ClueRecords, AnUnreadableFileIsSetAsideAndTheGameStartsWithEmptyRecords) {
  // The coins are kept apart from the clues, so a spoiled clue file must not cost the player any.
  CPlayerPrefs::SetInt("wm_coins", 900);
  CPlayerPrefs::Save();
  WriteData("N8s4KR.ngl", "{\"clueList\": [{\"LevelId\": ");
  Start();
  EXPECT_TRUE(Keeper().ClueRecode.empty());
  EXPECT_EQ(ReadData("N8s4KR.ngl.bad"), "{\"clueList\": [{\"LevelId\": ");
  EXPECT_EQ(CPlayerPrefs::GetInt("wm_coins"), 900);
  Keeper().SaveAnswerRecode(1, 0);
  Start();
  // Starts at -1 because 0 is a real answer here: a 0 afterwards must have come from the new file.
  int answer = -1;
  EXPECT_TRUE(ClueRecodeManager::GetAnswer(1, answer));
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace mirelune
