/*
 * Plays levels from small templates and checks which differences a play picks, in what order, and
 * how the history of earlier plays steers the next one. Play() creates a session through the
 * catalogue, and creating it already records the picks, so the history grows without a win. A test
 * that rewrites the chapters or levels calls Start() to load them, while level templates may be
 * written after it.
 */
#include <gmock/gmock.h>

#include "catalog/levels/answer_recode_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog_fixture.h"
#include "engine/picture/codec.h"

namespace mirelune {
namespace {

// Places far enough apart that spacing never decides, unless a test says so.
std::vector<Vec2> Spread(int count) {
  std::vector<Vec2> places;
  places.reserve(count);
  // Gives (-450, 0), (-270, 200), (-90, 0), (90, 200) and so on. Steps of 180 keep any two places
  // beyond the 160 at which spacing begins to matter.
  for (int i = 0; i < count; ++i) places.emplace_back(-450 + i * 180, i % 2 * 200);
  return places;
}

class Sessions : public CatalogTest {
 protected:
  // Plays the slot of the current chapter that holds `levelId` and gives the overlays shown.
  std::vector<int> Play(int chapter, int slot) {
    // Chapters and slots count from 1, but the overlays given back count from 0.
    LevelManager& catalogue = Catalogue();
    catalogue.SetCurrentLevel(chapter, slot);
    const ChapterInfo* info = catalogue.GetChapter(chapter);
    const GameSession session = catalogue.CreateSession(info, *catalogue.GetLevelInfo(info, slot));
    std::vector<int> shown;
    for (const PictureAnswer& answer : session.Answers) shown.push_back(answer.Order);
    return shown;
  }

  // Gives an empty list for a level without a record as well; a test that must tell the two apart
  // asks the manager for the pointer.
  std::vector<int> History(int levelId) {
    std::vector<int>* list = AnswerRecodeManager::Instance().GetLevelAnswers(levelId);
    return list ? *list : std::vector<int>{};
  }
};

TEST_F(Sessions, ReplaysShowFreshDifferencesUntilTheLevelRunsOut) {
  WriteTemplate(11, Spread(6));
  EXPECT_EQ(Play(1, 1), (std::vector{0, 1, 2}));
  EXPECT_EQ(Play(1, 1), (std::vector{3, 4, 5}));
  // The first two plays have used up all six differences, so the choice begins again at 0.
  EXPECT_EQ(Play(1, 1), (std::vector{0, 1, 2}));
  EXPECT_EQ(History(11), (std::vector{0, 1, 2})) << "the history starts again";

  // A won play is saved once more; the choice only asks whether an index was shown.
  const ChapterInfo* chapter = Catalogue().GetChapter(1);
  AnswerRecodeManager::Instance().SaveAnswer(
      Catalogue().CreateSession(chapter, *Catalogue().GetLevelInfo(chapter, 1)));
  // Building the session added 3, 4, 5 to the history, and SaveAnswer added them once more.
  EXPECT_EQ(History(11), (std::vector{0, 1, 2, 3, 4, 5, 3, 4, 5}));
  Start();
  EXPECT_EQ(Play(1, 1), (std::vector{0, 1, 2})) << "the history survives a restart";
}

TEST_F(Sessions, TheChapterCapsTheNumberOfDifferences) {
  WriteDocument("chapters", R"({"chapters": [
    {"levels": [[0, 11], [0, 12], [0, 13]]}, {"levels": [[0, 11], [0, 12]]},
    {"levels": [[0, 11]]}, {"answer_count": 12, "levels": [[0, 13]]}]})");
  WriteDocument("levels", R"({"levels": [{"id": 11}, {"id": 12}, {"id": 13}]})");
  Start();
  WriteTemplate(11, Spread(4));
  WriteTemplate(12, Spread(5));
  WriteTemplate(13, Spread(8));
  // The rows run in order on one shared history, so levels 11, 12 and 13 come back already played;
  // the test compares counts alone. Level 11 shows all of its 4, while 12 and 13 show 3 of 5 and 3
  // of 8 in chapter 1. An answer_count of 12 still gives no more than 5 of the 8.
  const std::tuple<int, int, size_t> cases[] = {
      {1, 1, 4}, {1, 2, 3}, {1, 3, 3}, {2, 2, 4}, {3, 1, 4}, {4, 1, 5},
  };
  for (const auto& [chapter, slot, count] : cases) {
    EXPECT_EQ(Play(chapter, slot).size(), count) << "chapter " << chapter << ", slot " << slot;
  }
}

TEST_F(Sessions, DifferencesTooCloseToAChosenOneWait) {
  // Overlay 1 is 100 from overlay 0 and has to wait; overlay 2 is exactly 160 away and may join
  // it.
  WriteTemplate(11, {{0, 0}, {100, 0}, {160, 0}});
  EXPECT_EQ(Play(1, 1), (std::vector{0, 2})) << "exactly 160 apart is allowed";
  // No two of these places are 160 apart, the widest gap being about 112, so a play can hold a
  // single one.
  WriteTemplate(13, {{0, 0}, {50, 0}, {100, 0}, {0, 50}, {60, 60}});
  EXPECT_EQ(Play(2, 3), (std::vector{0}));
  EXPECT_EQ(Play(2, 3), (std::vector{1})) << "the rest waits for later plays";
}

TEST_F(Sessions, ClueDifferencesComeFirstInAClueSlotAndNeverElsewhere) {
  WriteDocument("levels", R"({"levels": [{"id": 11}, {"id": 12, "clues": [
    {"order": 3, "key": "cap"}, {"order": 5, "key": "map"}, {"order": 12, "key": "lost"}]}]})");
  WriteDocument("chapters", R"({"chapters": [{"levels": [[0, 11]]}, {"levels": [[0, 11]]},
    {"clue_levels": [1], "levels": [[0, 12], [0, 12]]}]})");
  Start();
  WriteTemplate(12, Spread(8));
  // Clue orders count from 1, so 3 and 5 are overlays 2 and 4. Order 12 has no overlay among the
  // eight. The other places go to 0, 1 and 3, the lowest that are free.
  EXPECT_EQ(Play(3, 1), (std::vector{2, 4, 0, 1, 3})) << "a clue beyond the picture is left out";
  // Of the overlays without a clue, 5, 6 and 7 are still unseen and come first; 0 and 1 are shown
  // again to make five. Slot 2 is not in clue_levels, so 2 and 4 stay out.
  EXPECT_EQ(Play(3, 2), (std::vector{5, 6, 7, 0, 1}));
  // Overlay 3 leads because it is the one without a clue that the play before did not show; the
  // rest repeat from the lowest index.
  EXPECT_EQ(Play(3, 2), (std::vector{3, 0, 1, 5, 6}));
}

TEST_F(Sessions, CluesFillTheirPlacesBeforeTheCapAndTheRestIsLeftOut) {
  WriteDocument("levels", R"({"levels": [{"id": 11, "clues": [
    {"order": 2}, {"order": 4}, {"order": 6}, {"order": 1}]}]})");
  WriteDocument("chapters", R"({"chapters": [{"levels": [[0, 11]]}]})");
  Start();
  WriteTemplate(11, Spread(6));
  // Orders 2, 4 and 6 are overlays 1, 3 and 5, taken as the document lists them. The fourth clue,
  // overlay 0, finds the three places filled.
  EXPECT_EQ(Play(1, 1), (std::vector{1, 3, 5}));
}

TEST_F(Sessions, APictureWithoutDifferencesGivesAnEmptyPlay) {
  WriteTemplate(11, {});
  EXPECT_TRUE(Play(1, 1).empty());
  // Even an empty play makes a record for its level, so the pointer is no longer null.
  ASSERT_NE(AnswerRecodeManager::Instance().GetLevelAnswers(11), nullptr);
  EXPECT_TRUE(Play(1, 2).empty()) << "a level without a template";
}

TEST_F(Sessions, BuildingAPlayHidesTheTemplatesOverlaysExceptInASamePair) {
  WriteTemplate(11, Spread(4));
  Play(1, 1);
  // The session works on the template that the assets manager hands out, so the change shows here
  // and not just in the session.
  for (const DiffItemTemplate& item : StoryAssetsManager::GetPictureAreaPrefab(11)->diffItems) {
    EXPECT_FALSE(item.active);
  }

  // The 2 makes this slot a Same level, which reads two templates, one with the suffix "a" and one
  // with "b".
  WriteDocument("chapters", R"({"chapters": [{"levels": [[2, 22]]}]})");
  Start();
  WriteTemplate(22, Spread(5), "a");
  WriteTemplate(22, Spread(7), "b");
  const ChapterInfo* chapter = Catalogue().GetChapter(1);
  const GameSession session =
      Catalogue().CreateSession(chapter, *Catalogue().GetLevelInfo(chapter, 1));
  EXPECT_EQ(session.Answers.size(), 3U);
  ASSERT_TRUE(session.AnswersB);
  // The first list is cut from 5 to 3 answers, while this one keeps its 7.
  EXPECT_EQ(session.AnswersB->size(), 7U) << "the second list is never cut";
  EXPECT_TRUE(session.RawLevel.PicturePrefab->diffItems[0].active);
}

TEST_F(Sessions, TheHistoryFileIsTheRecordOfTheExample) {
  AnswerRecodeData data;
  // Levels are written in the order in which they were recorded, so 12 stays ahead of 7.
  data.RecodeLevelAnswer(12, {0, 2, 4});
  data.RecodeLevelAnswer(7, {1});
  const std::string expected =
      "{\n"
      "    \"levelAnswers\": [\n"
      "        {\n"
      "            \"Key\": 12,\n"
      "            \"Value\": [\n"
      "                0,\n"
      "                2,\n"
      "                4\n"
      "            ]\n"
      "        },\n"
      "        {\n"
      "            \"Key\": 7,\n"
      "            \"Value\": [\n"
      "                1\n"
      "            ]\n"
      "        }\n"
      "    ]\n"
      "}";
  EXPECT_EQ(data.ToRecord().ToIndentedString(), expected);
  // An empty history is written as an object, whereas a filled one is a list of Key and Value
  // pairs, so the reader has to take both forms.
  EXPECT_EQ(AnswerRecodeData().ToRecord().ToIndentedString(),
            "{\n    \"levelAnswers\": {\n\n    }\n}");

  WriteData("ABCSDE.dat", expected);
  Start();
  EXPECT_EQ(History(12), (std::vector{0, 2, 4}));
  WriteData("ABCSDE.dat", R"({"levelAnswers": {"12": [3], "7": []}})");
  Start();
  EXPECT_EQ(History(12), (std::vector{3})) << "the map may also be an object";
  // An empty list in the file still counts as a record.
  ASSERT_NE(AnswerRecodeManager::Instance().GetLevelAnswers(7), nullptr);

  WriteTemplate(11, Spread(6));
  Play(1, 1);
  // The history read as an object goes out as a list of pairs. The loaded levels come first, the
  // new one is added at the end, and the empty list stays on one line.
  EXPECT_EQ(ReadData("ABCSDE.dat"),
            "{\n    \"levelAnswers\": [\n        {\n            \"Key\": 12,"
            "\n            \"Value\": [\n                3\n            ]\n        },\n        {\n "
            "           \"Key\": 7,\n            \"Value\": []\n        },\n        {\n          "
            "  \"Key\": 11,\n            \"Value\": [\n                0,\n                1,\n "
            "               2\n            ]\n        }\n    ]\n}");
}

TEST_F(Sessions, AnUnreadableHistoryIsSetAsideAndPlayGoesOn) {
  WriteTemplate(11, Spread(6));
  // A text that is cut short, good JSON of the wrong shape, and no JSON at all.
  for (const char* spoiled : {"{\"levelAnswers\": [", "[1, 2]", "\x01garbage"}) {
    WriteData("ABCSDE.dat", spoiled);
    Start();
    EXPECT_EQ(Play(1, 1), (std::vector{0, 1, 2})) << spoiled;
    // The spoiled text is kept whole under the .bad name, and each round replaces the copy from
    // the round before.
    EXPECT_EQ(ReadData("ABCSDE.dat.bad"), spoiled);
    EXPECT_EQ(History(11), (std::vector{0, 1, 2}));
  }
}

TEST_F(Sessions, StoryArtFallsBackToAValidStoryAndGivesNoneWhenNoneHasIt) {
  std::filesystem::create_directories(content / "StoryCovers");
  auto& assets = Stage::Current().SceneRoot().AddChild("Assets").Add<StoryAssetsManager>();
  assets.validStoryIds = {1, 2};
  EXPECT_FALSE(StoryAssetsManager::GetStoryCover(7)) << "no art at all, and no endless search";
  // Story 2 is the one story with a cover, so a request for 7 has to pass over story 1, which is
  // valid but has none.
  std::ofstream(content / "StoryCovers/story_cover_02.png") << EncodePng(Bitmap::Blank(2, 2));
  Start();
  // Start() has thrown away the old scene, so the manager and its list of valid stories must be
  // set up again.
  auto& again = Stage::Current().SceneRoot().AddChild("Assets").Add<StoryAssetsManager>();
  again.validStoryIds = {1, 2};
  EXPECT_TRUE(StoryAssetsManager::GetStoryCover(7));
  EXPECT_TRUE(StoryAssetsManager::GetStoryCover(2));
}

}  // namespace
}  // namespace mirelune
