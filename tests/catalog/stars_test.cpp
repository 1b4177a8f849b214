/*
 * Plays catalogue levels in score mode and checks the stars that are kept for them, then reads
 * question levels and opens plays of them. The first tests go through the fixture: it writes
 * chapter and level documents, starts the game on them, and each play runs from a fresh session
 * through a recorder into the progress manager. The manager keeps its numbers in the player
 * preferences, which is why the tests can set or read the keys directly and why results outlive a
 * new start. Documents have to be written before the start that is meant to read them.
 */
#include <gmock/gmock.h>

#include "catalog/progress/chapter_progress_manager.h"
#include "catalog/questions/new_mode_game_session.h"
#include "catalog_fixture.h"

namespace mirelune {
namespace {

class Stars : public CatalogTest {
 protected:
  // Each slot is worth three stars, so ten slots make 30 and twelve make 36. All of them point at
  // level 11, whose template has five differences.
  Stars() {
    // Chapter 1 of ten slots, for a total of 30 stars; chapter 2 of twelve.
    std::string ten, twelve;
    // The first ten rounds fill one string; rounds 10 and 11 go to the other, which therefore
    // begins with a comma.
    for (int i = 0; i < 12; ++i)
      (i < 10 ? ten : twelve) += (i ? ", " : "") + std::string("[0, 11]");
    // Dropping the two leading characters removes that comma. The string now holds four slots of
    // seven characters each, joined by two-character separators, so the first 16 characters used
    // below are exactly two slots: 7 + 2 + 7. Ten and two give chapter 2 its twelve.
    twelve = "[0, 11], [0, 11], " + twelve.substr(2);
    WriteDocument("chapters", R"({"chapters": [{"levels": [)" + ten + R"(]}, {"levels": [)" + ten +
                                  ", " + twelve.substr(0, 16) + "]}]}");
    WriteDocument("levels", R"({"levels": [{"id": 11}]})");
    WriteTemplate(11, {{0, 0}, {200, 0}, {400, 0}, {-200, 0}, {-400, 0}});
    Start();
  }

  // A score-mode play of slot `order` that finds `found` of its differences.
  bool Play(int chapter, int order, int found) {
    const ChapterInfo& info = *Catalogue().GetChapter(chapter);
    const LevelInfo& slot = *Catalogue().GetLevelInfo(&info, order);
    // Has to come before the session is created, because the number of differences in play follows
    // from the current level and not from the slot being played.
    Catalogue().SetCurrentLevel(3, 1);  // a chapter that plays all five differences
    const GameSession session = Catalogue().CreateSession(&info, slot);
    LevelRecorder recorder(session, info, slot);
    recorder.AppendAnswerCount(session);
    for (int i = 0; i < found; ++i) recorder.Correct(i);
    recorder.Evaluate();
    // True when the play beat the slot's stored best. The recorder must already be evaluated here,
    // since the stars come from its share of found differences.
    return ChapterProgressManager::Instance().RecordLevelAnswer(chapter, order, recorder);
  }

  static int Sum(int chapter) {
    return ChapterProgressManager::Instance().GetChapterAnswerCount(chapter);
  }
  static int Grade(int chapter) {
    std::string grade;
    return ChapterProgressManager::Instance().GetChapterClass(chapter, grade);
  }
};

TEST_F(Stars, ASlotKeepsItsBestAndTheChapterTheSumOfTheBests) {
  // Replaces the constructor's chapters with a set that has a third one, the chapter that Play
  // makes current; the second start loads it.
  WriteDocument("chapters", R"({"chapters": [{"levels": [[0, 11], [0, 11]]},
    {"levels": [[0, 11], [0, 11], [0, 11]]}, {"levels": [[0, 11]]}]})");
  Start();
  // Five of five gives three stars. Four is worse and a second five is merely equal, so neither
  // counts as an improvement and the chapter stays at 3, not 8 or 6.
  const std::pair<int, bool> plays[] = {{5, true}, {4, false}, {5, false}};
  for (const auto& [found, improved] : plays) EXPECT_EQ(Play(2, 1, found), improved);
  EXPECT_EQ(Sum(2), 3);
  EXPECT_TRUE(Play(2, 2, 3)) << "three of five is one star";
  EXPECT_TRUE(Play(2, 2, 4)) << "four of five is two";
  // Slot 2 went from one star to two, so the sum grows by the difference: 3 + 1 + 1 = 5.
  EXPECT_EQ(Sum(2), 5);
  EXPECT_EQ(ChapterProgressManager::Instance().GetLevelCollectGoalCount(2, 2), 2);
  Start();
  EXPECT_EQ(Sum(2), 5) << "the stars survive a restart";
  EXPECT_EQ(CPlayerPrefs::GetInt("level_star_2_1"), 3);
  ChapterProgressManager::Instance().RecodeFinishLevel(2, 1);
  EXPECT_TRUE(ChapterProgressManager::Instance().CheckFinishLevel(2, 1));
  EXPECT_EQ(CPlayerPrefs::GetInt("finish_star_2_1"), 1);
}

TEST_F(Stars, TheStandardIsNineTenthsAndTheGradeCountsWhatIsMissing) {
  struct Case {
    int sum, total;
    bool standard;
    int grade;
  };
  // Nine tenths of 36 is 32.4, yet 32 reaches the standard and 31 does not. The grade is a
  // separate rule on the stars missing: none gives 0, three give 1, four or more in these cases
  // give -1. So 32 of 36 meets the standard without a grade.
  for (const Case& c : {Case{30, 30, true, 0}, Case{27, 30, true, 1}, Case{26, 30, false, -1},
                        Case{32, 36, true, -1}, Case{33, 36, true, 1}, Case{31, 36, false, -1}}) {
    const int chapter = c.total == 30 ? 1 : 2;
    // The sum is written straight into the store, so no levels need playing; the manager picks up
    // each new value at the next question.
    CPlayerPrefs::SetInt(fmt::format("chapter_star_{}", chapter), c.sum);
    EXPECT_EQ(ChapterProgressManager::Instance().GetChapterTotalAnswerCount(chapter), c.total);
    EXPECT_EQ(ChapterProgressManager::Instance().IsReachStandard(chapter), c.standard)
        << c.sum << " of " << c.total;
    EXPECT_EQ(Grade(chapter), c.grade) << c.sum << " of " << c.total;
  }
}

TEST(StoryQuestions, RecordsReadEveryLevelWithTheirDefaults) {
  const auto parse = [](const char* text) { return NewModeLevelInfo::Parse(*Json::Parse(text)); };
  // A duration given as text is not converted and falls back to 10, as does a missing one, while a
  // fraction is cut down: 7.9 becomes 7. The id below is more lenient and does accept text.
  EXPECT_EQ(parse(R"({"storyDuration": "15"})").StoryDuration, 10);
  EXPECT_EQ(parse(R"({"storyDuration": 7.9})").StoryDuration, 7);
  EXPECT_EQ(parse(R"({})").StoryDuration, 10);
  const NewModeLevelInfo level =
      parse(R"({"id": "48", "type": 2, "answer": 3, "options": ["A", 2], "question": "Who?"})");
  EXPECT_EQ(std::tuple(level.Id, level.GameType, level.Answer),
            std::tuple(48, LevelGameType::OnePicSelection, 3));
  EXPECT_EQ(level.Options, (std::vector<std::string>{"A", "2"}));
  EXPECT_TRUE(level.AnswerText.empty());
  EXPECT_EQ(level.Tip, std::nullopt);

  std::map<int, NewModeLevelInfo> levels{{48, level}, {50, parse(R"({"id": 50})")}};
  // The last argument is the chapter's position from zero, which becomes id 1. A story given as
  // text counts as 0. Levels are numbered by their place in the list, so 50 comes first although
  // its id is higher.
  const NewModeChapterInfo chapter = NewModeChapterInfo::ParseChapterInfo(
      levels, *Json::Parse(R"({"title": "Q", "story": "2", "levels": [50, 48]})"), 0);
  EXPECT_EQ(std::tuple(chapter.Id, chapter.StoryId), std::tuple(1, 0));
  ASSERT_TRUE(chapter.LevelList);
  EXPECT_EQ((std::vector{(*chapter.LevelList)[0].Order, (*chapter.LevelList)[1].Order}),
            (std::vector{1, 2}));
}

TEST_F(Stars, AQuestionPlayHasOneAnswerForEachChoiceOfItsTemplate) {
  WriteDocument("newmode_levels", R"({"levels": [{"id": 48, "type": 1}, {"id": 50},
    {"id": 48, "type": 3}]})");
  std::filesystem::create_directories(content / "NewModeLevels");
  WriteDocument("NewModeLevels/Level_048", R"({"choices": [
    {"x": 10, "y": -20, "width": 100, "height": 80}, {"x": 200, "y": 0, "width": 50, "height": 50}]})");
  Start();
  // The argument is a place in the sequence of question levels, not an id: place 1 leads to record
  // 48 and place 3 to record 66.
  const NewModeLevelInfo* first = Catalogue().GetNewModeLevelInfo(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GameType, LevelGameType::FindSomething) << "the later record with an id";
  EXPECT_EQ(Catalogue().GetNewModeLevelInfo(3), nullptr) << "no record of id 66";

  const NewModeGameSession one = Catalogue().CreateNewModeSession(*first);
  NewModeGameSession two = Catalogue().CreateNewModeSession(*first);
  ASSERT_TRUE(one.Answers && two.Answers);
  ASSERT_EQ(one.Answers->size(), 2U);
  EXPECT_EQ(one.Answers->at(0).Position, Vec2(10, -20));
  EXPECT_EQ(one.Answers->at(1).RrectTransform.size, Vec2(50, 50));
  two.Answers->at(0).Matched = true;
  EXPECT_FALSE(one.Answers->at(0).Matched) << "two plays, two lists";
  EXPECT_FALSE(Catalogue().CreateNewModeSession(*Catalogue().GetNewModeLevelInfo(2)).Answers)
      << "a level without a template has no answers";
}

}  // namespace
}  // namespace mirelune
