/*
 * Checks how the level catalogue is read from JSON documents and how the player's four progress
 * pointers (current and passed chapter and level) are repaired, moved and stored. A test writes
 * documents or stored values and calls Start for a new run, whose catalogue is then read on first
 * use. The store carries over from one Start to the next, which is what the restart checks rely
 * on. Tests that write no documents use the fixture's catalogue: three chapters of two, three and
 * two slots.
 */
#include <gmock/gmock.h>

#include "catalog/rewards/user_strategy.h"
#include "catalog_fixture.h"
#include "engine/data/files.h"

namespace mirelune {
namespace {

using testing::HasSubstr;

class Progress : public CatalogTest {
 protected:
  // Start comes last because the catalogue takes its pointers from the store when a run first asks
  // for it.
  void StorePointers(int chapter, int level, int passedChapter, int passedLevel) {
    CPlayerPrefs::SetInt("current_chapter", chapter);
    CPlayerPrefs::SetInt("current_lvl", level);
    CPlayerPrefs::SetInt("passed_chapter", passedChapter);
    CPlayerPrefs::SetInt("passed_lvl", passedLevel);
    CPlayerPrefs::Save();
    Start();
  }

  std::vector<int> Pointers() {
    const LevelManager& catalogue = Catalogue();
    return {catalogue.CurrentChapter(), catalogue.CurrentLevel(), catalogue.PassedChapter(),
            catalogue.PassedLevel()};
  }
};

TEST_F(Progress, ReadsChaptersSlotsAndCluesAsTheDocumentsGiveThem) {
  // A slot is a pair of mission type and level id: [4, 12] is level 12 played as
  // MissionType::Turns, and type 0 is Normal.
  WriteDocument("chapters", R"({"chapters": [
    {"title": "One", "story": "3", "answer_index": "2", "clue_levels": [2],
     "levels": [[0, 12], [4, 12], [0, 11]]},
    {"title": "Two", "story": 4, "answer_index": 0, "answer_count": 12, "levels": [[2, 13]]}]})");
  WriteDocument("levels", R"({"levels": [{"id": 11}, {"id": 13},
    {"id": 12, "clues": [{"order": 1, "answer": 1}, {"order": 2, "answer": true},
                         {"order": 3, "answer": "1"}, {"order": 4, "text": 7}]},
    {"id": 12, "answerCount": 9, "clues": [{"order": 2, "answer": 1}]}]})");
  Start();
  const LevelManager& catalogue = Catalogue();
  // Three, though four records are written: the two records of id 12 count as one level.
  EXPECT_EQ(catalogue.LevelCount(), 3);
  EXPECT_EQ(catalogue.ChapterCount(), 2);

  const ChapterInfo& one = *catalogue.GetChapter(1);
  EXPECT_EQ(one.StoryId, 0) << "a story id given as text";
  EXPECT_EQ(one.AnswerIndex, -1) << "an answer index given as text";
  EXPECT_FALSE(one.IsFlexibleMode());
  const ChapterInfo& two = *catalogue.GetChapter(2);
  EXPECT_EQ(two.StoryId, 4);
  EXPECT_EQ(two.AnswerIndex, 0);
  EXPECT_TRUE(two.IsFlexibleMode());

  // A later record of an id replaces the earlier; the two slots of it are copies of their own.
  const LevelInfo& first = *catalogue.GetLevelInfo(&one, 1);
  const LevelInfo& second = *catalogue.GetLevelInfo(&one, 2);
  EXPECT_EQ(first.AnswerCount, 9);
  EXPECT_EQ(std::tuple(first.Order, first.MissionType, first.IsClue),
            std::tuple(1, MissionType::Normal, false));
  EXPECT_EQ(std::tuple(second.Order, second.MissionType, second.IsClue),
            std::tuple(2, MissionType::Turns, true));
  EXPECT_TRUE(catalogue.GetLevelInfo(&two, 1)->IsClue) << "no clue_levels keeps every slot";
  // Slots and chapters count from 1, and chapter one has three slots, so 0 and 4 both fall
  // outside.
  EXPECT_EQ(catalogue.GetLevelInfo(&one, 0), nullptr);
  EXPECT_EQ(catalogue.GetLevelInfo(&one, 4), nullptr);
  EXPECT_EQ(catalogue.GetChapter(3), nullptr);

  // Analysing a clue of one slot shows in the other.
  ASSERT_EQ(first.Clues.size(), 1U);
  first.Clues[0]->SetAnalyse(true);
  EXPECT_TRUE(second.Clues[0]->IsAnalysed);
  EXPECT_TRUE(first.Clues[0]->IsAnswer);

  Start();
  WriteDocument("levels", R"({"levels": [{"id": 11}, {"id": 13}, {"id": 12, "clues": [
    {"order": 1, "answer": 1}, {"order": 2, "answer": true}, {"order": 3, "answer": "1"},
    {"order": 4, "answer": 2, "text": 7}]}]})");
  Start();
  const auto& clues = Catalogue().GetLevelInfo(Catalogue().GetChapter(1), 1)->Clues;
  // Of the four values the number 1 alone marks the answer; true, the text "1" and the number 2 do
  // not.
  EXPECT_EQ(
      (std::vector{clues[0]->IsAnswer, clues[1]->IsAnswer, clues[2]->IsAnswer, clues[3]->IsAnswer}),
      (std::vector{true, false, false, false}));
  EXPECT_EQ(clues[3]->Text, "7") << "a number read as text gives its digits";
  EXPECT_EQ(clues[0]->Text, std::nullopt);
  EXPECT_EQ(clues[0]->GetText(), "Emmm...");
  EXPECT_EQ(Catalogue().GetLevelInfo(Catalogue().GetChapter(1), 3)->Author->Author, "A. Painter");
}

TEST_F(Progress, NumbersLevelsAcrossChapters) {
  const LevelManager& catalogue = Catalogue();
  // (3, 1) is the 2 + 3 slots of the chapters before it plus 1, so 6. For the absent chapter 5 the
  // sum is 7 + 1 = 8, and chapter 0 has nothing before it, so its level comes back unchanged.
  EXPECT_EQ(catalogue.GetLevelOrderInGame(1, 2), 2);
  EXPECT_EQ(catalogue.GetLevelOrderInGame(3, 1), 6);
  EXPECT_EQ(catalogue.GetLevelOrderInGame(5, 1), 8) << "beyond the last chapter, all summed";
  EXPECT_EQ(catalogue.GetLevelOrderInGame(0, 4), 4);
  EXPECT_EQ(catalogue.GetDisplayLevel(), 1);
  EXPECT_EQ(catalogue.GetPassedDisplayLevel(), 0);
}

TEST_F(Progress, RepairsStoredPointersThatNameNoLevel) {
  struct Case {
    std::vector<int> stored, repaired;
  };
  // Chapter 2 has three slots, so {2, 4} steps on to {3, 1}. A chapter outside the catalogue sends
  // the player to {1, 1}, even when the level alone would have been valid, while a level below 1
  // keeps its chapter: {2, -1} gives {2, 1}.
  const Case cases[] = {
      {{1, 1, 0, 0}, {1, 1, 0, 0}},
      {{4, 2, 1, 0}, {1, 1, 1, 0}},  // a chapter beyond the catalogue
      {{2, 4, 1, 2}, {3, 1, 2, 0}},  // past the end of a chapter: the next one, which is passed
      {{2, 4, 2, 1}, {3, 1, 2, 1}},  // the same when that chapter was passed already
      {{3, 7, 2, 0}, {3, 2, 2, 0}},  // past the end of the last chapter: its last slot
      {{0, 2, 0, 0}, {1, 1, 0, 0}},  // below the first chapter
      {{2, -1, -1, -5}, {2, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    StorePointers(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
    EXPECT_EQ(Pointers(), c.repaired) << "stored " << testing::PrintToString(c.stored);
    // The repair stays in memory: for {4, 2, 1, 0} the catalogue says chapter 1 while the store
    // still says 4.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_chapter"), c.stored[0]) << "the store waits";
  }
}

TEST_F(Progress, AWinMovesThePointersOn) {
  struct Case {
    std::vector<int> before, after;
    int leftClues = -1;  // the clues-left counter after a chapter's end; -1 when not set
  };
  // The open chapter is the one after the passed chapter, and the passed level counts inside it.
  // So {2, 1, 1, 0} raises the passed level to 1, while a replay moves the current pointer alone.
  // At the end of the open chapter {1, 2, 0, 1} becomes {2, 1, 1, 0}: the passed level returns to
  // 0 because it now counts in a new chapter.
  const Case cases[] = {
      {{2, 1, 1, 0}, {2, 2, 1, 1}},     // the open chapter's first slot
      {{1, 1, 1, 0}, {1, 2, 1, 0}},     // a replay of a passed chapter
      {{2, 2, 1, 3}, {2, 3, 1, 3}},     // a slot at or below the passed one
      {{1, 2, 0, 1}, {2, 1, 1, 0}, 0},  // the open chapter's last slot
      {{3, 2, 2, 1}, {1, 1, 3, 0}, 1},  // the last slot of all: the story starts over
  };
  for (const Case& c : cases) {
    StorePointers(c.before[0], c.before[1], c.before[2], c.before[3]);
    // Removed before each win, so a counter left by an earlier case cannot pass for one this win
    // has set.
    CPlayerPrefs::DeleteKey("left_clue_count");
    Catalogue().Win();
    EXPECT_EQ(Pointers(), c.after) << "from " << testing::PrintToString(c.before);
    EXPECT_EQ(CPlayerPrefs::GetInt("left_clue_count", -1), c.leftClues);
    Start();
    EXPECT_EQ(Pointers(), c.after) << "kept over a restart";
  }
}

TEST_F(Progress, TellsTheHostHowFarThePlayerHasComeAndWhatComesNext) {
  StorePointers(2, 1, 1, 0);
  // Called for its effect: reading the catalogue reports to the host. The passed count is the 2
  // slots of chapter one plus passed level 0, and the total is 2 + 3 + 2 = 7.
  Catalogue();
  EXPECT_EQ(host.Told("recordMaxPassedLevel"), std::vector<HostValue>{2});
  EXPECT_EQ(host.Told("recordMaxLevelCount"), std::vector<HostValue>{7});
  host.calls.clear();
  Catalogue().Win();
  Catalogue().Win();
  EXPECT_EQ(host.Told("recordMaxPassedLevel"), (std::vector<HostValue>{3, 4}));
  Catalogue().Win();
  EXPECT_EQ(host.Told("recordNextChapterTitle"), std::vector<HostValue>{std::string("Three")});
  Catalogue().Win();
  Catalogue().Win();
  EXPECT_EQ(host.Told("recordNextChapterTitle").size(), 1U) << "no title when the story restarts";
}

TEST_F(Progress, OtherPointerMovesWriteOnlyWhatChanges) {
  LevelManager& catalogue = Catalogue();
  catalogue.SetCurrentLevel(1, 1);
  EXPECT_FALSE(CPlayerPrefs::HasKey("current_lvl"));
  catalogue.SetCurrentLevel(2, 3);
  EXPECT_EQ(CPlayerPrefs::GetInt("current_chapter"), 2);
  EXPECT_EQ(CPlayerPrefs::GetInt("current_lvl"), 3);

  catalogue.SetPassedLevel(2, 1);
  EXPECT_EQ(catalogue.PassedLevel(), 0) << "only the open chapter";
  catalogue.SetPassedLevel(1, 2);
  EXPECT_EQ(catalogue.PassedLevel(), 2);
  catalogue.SetPassedLevel(1, 1);
  EXPECT_EQ(catalogue.PassedLevel(), 1) << "also lower than before";

  // The unlock goes straight from passed chapter 0 to 2 and drops the passed level from 1 to 0.
  // The second call finds chapter 2 already passed.
  EXPECT_TRUE(catalogue.TryUnlockNextChapter(2));
  EXPECT_EQ(std::pair(catalogue.PassedChapter(), catalogue.PassedLevel()), std::pair(2, 0));
  EXPECT_FALSE(catalogue.TryUnlockNextChapter(2));
  EXPECT_EQ(catalogue.GetNextChapterTitle(), "Two");

  for (int step = 0; step < 5; ++step) catalogue.RecordNewModeLevel();
  EXPECT_EQ(CPlayerPrefs::GetInt("new_mode_current_lvl"), 5);
  EXPECT_TRUE(catalogue.IsNewModeLevelEnd());
  EXPECT_EQ(catalogue.GetNewModeLevelInfo(5), nullptr);
}

TEST_F(Progress, AClueWithoutAMiniGameIsAnalysedFromTheFirstStartOn) {
  // The fixture's chapters name these other ids too, and a chapter that names an unknown level
  // stops the start, so they must be listed.
  WriteDocument("levels", R"({"levels": [{"id": 11}, {"id": 13}, {"id": 21}, {"id": 22},
    {"id": 31}, {"id": 32}, {"id": 12, "clues": [{"order": 1, "puzzleDialog": "None"},
                                                  {"order": 2, "puzzleDialog": "none"}]}]})");
  Start();
  const auto clues = Catalogue().GetLevelInfo(Catalogue().GetChapter(1), 2)->Clues;
  EXPECT_TRUE(clues[0]->IsAnalysed);
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clues[0]));
  EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clues[1]));
  const std::string written = ReadData("N8s4KR.ngl");

  Start();
  // The flag on the clue is set in the run that records it; a later run knows it from the saved
  // record, so IsClueAnalysed is the check that holds in both.
  const auto again = Catalogue().GetLevelInfo(Catalogue().GetChapter(1), 2)->Clues;
  EXPECT_FALSE(again[0]->IsAnalysed) << "not saved a second time";
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*again[0]));
  EXPECT_EQ(ReadData("N8s4KR.ngl"), written);
}

TEST_F(Progress, BadContentStopsTheStartWithOneLineAndTouchesNoSavedData) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { std::filesystem::remove(content / "levels.json"); }, "levels.json is missing"},
      {[&] { WriteDocument("chapters", R"({"chapters": [)"); }, "chapters.json cannot be read"},
      {[&] { WriteDocument("authors", R"({"level": 1})"); }, "authors.json should hold"},
      {[&] { WriteDocument("levels", R"({"levels": {"id": 11}})"); }, "levels.json should hold"},
      {[&] { WriteDocument("chapters", R"({"chapters": [{"levels": [[0, 11], [0, 99]]}]})"); },
       "chapter 1 the level 99"},
      {[&] { WriteDocument("chapters", R"({"chapters": [{"levels": []}]})"); },
       "chapter 1 no level"},
  };
  for (const auto& [spoil, complaint] : cases) {
    // Good documents are written first in each round, which also undoes what the round before
    // spoiled. The clue's puzzleDialog "None" would be saved at a good start, so the missing file
    // below shows that the content is checked before anything is saved.
    WriteDocument("authors", "[]");
    WriteDocument("levels", R"({"levels": [{"id": 11, "clues": [
      {"order": 1, "puzzleDialog": "None"}]}]})");
    WriteDocument("chapters", R"({"chapters": [{"levels": [[0, 11]]}]})");
    spoil();
    Start();
    try {
      LevelManager::Instance();
      ADD_FAILURE() << "no complaint for " << complaint;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr(complaint));
    }
    EXPECT_FALSE(FileExists(data / "N8s4KR.ngl")) << complaint;
    EXPECT_FALSE(CPlayerPrefs::HasKey("current_chapter"));
  }
}

}  // namespace
}  // namespace mirelune
