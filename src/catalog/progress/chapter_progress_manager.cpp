/*
 * Counts the finds of a score-mode play, turns them into stars and stores the results per chapter
 * in the player settings. LevelRecorder does the counting; RecordLevelAnswer hands it to the
 * store, where RecordBest keeps the slot's best and adds only the gain to the chapter's sum. The
 * store is chosen in the manager's constructor, and the manager's other methods forward to it.
 * Evaluate must run before RecordLevelAnswer, since it reads the sum that recording changes.
 */
#include "catalog/progress/chapter_progress_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "catalog/levels/level_manager.h"
#include "foundation/settings/player_prefs.h"

namespace mirelune {
namespace {

// Products in single precision, as the store's standard has always been counted.
int FloorOf(float share, int total) {
  // Precision matters where the result is a whole number: 0.9f times 10 rounds to 9 here, while
  // the same product in double is just under 9 and would floor to 8.
  return static_cast<int>(std::floor(share * static_cast<float>(total)));
}

}  // namespace

// Keeps pointers to its arguments, so the session, chapter and level must outlive their use here.
// The two-star threshold comes from this session: five differences give 4.
LevelRecorder::LevelRecorder(const GameSession& session, const ChapterInfo& chapter,
                             const LevelInfo& level)
    : chapterInfo(&chapter),
      levelInfo(&level),
      gameSession(&session),
      twoStarThreshold(FloorOf(0.8f, static_cast<int>(session.Answers.size()))) {}

int LevelRecorder::Differences() const { return static_cast<int>(gameSession->Answers.size()); }

void LevelRecorder::AppendAnswerCount(const GameSession& session) {
  gameSession = &session;
  // The constructor adds nothing to the total, so the first picture too counts only once it is
  // passed here.
  totalAnswerCount += Differences();
}

void LevelRecorder::Correct(int) {
  ++correctCount;
  // The stars are worked out anew at each find, so collectStar stays 0 until the first one.
  CalculateStar(Differences());
}

void LevelRecorder::Evaluate() {
  isFinish = correctCount >= Differences();
  lastTotalAnswerCount = ChapterProgressManager::Instance().GetChapterAnswerCount(chapterInfo->Id);
}

void LevelRecorder::CalculateStar(int totalCount) {
  // With five differences and a threshold of 4, five finds give 3 stars, four give 2 and fewer
  // give 1.
  collectStar = correctCount == totalCount ? 3 : correctCount >= twoStarThreshold ? 2 : 1;
}

bool ChapterProgressDataBase::IsReachStandard(int chapter) {
  // The total comes from a virtual call, so in star mode it counts stars: ten levels make 30, and
  // the standard is 27.
  return GetChapterGoalCount(chapter) >= FloorOf(threshold, GetChapterTotalGoalCount(chapter));
}

void ChapterProgressDataBase::RecodeFinishLevel(int chapter, int order) {
  // The tag is part of the key, which keeps star and answer results apart: finish_star_3_2 is
  // chapter 3, slot 2.
  CPlayerPrefs::SetBool(fmt::format("finish_{}_{}_{}", tag, chapter, order), true);
}

bool ChapterProgressDataBase::CheckFinishLevel(int chapter, int order) {
  return CPlayerPrefs::GetBool(fmt::format("finish_{}_{}_{}", tag, chapter, order));
}

int ChapterProgressDataBase::GetChapterGoalCount(int chapter) {
  return CPlayerPrefs::GetInt(fmt::format("chapter_{}_{}", tag, chapter), 0);
}

int ChapterProgressDataBase::GetChapterClass(int chapter, std::string& proClassStr) {
  proClassStr = "S";
  const int sum = GetChapterGoalCount(chapter);
  const int total = GetChapterTotalGoalCount(chapter);
  if (sum == total) return 0;
  // This allowance is rounded down separately from the standard, so the two can differ: of 15
  // stars, 13 reach the standard, but an A allows one missing and needs 14.
  if (total - sum <= FloorOf(1 - threshold, total)) {
    proClassStr = "A";
    return 1;
  }
  return -1;
}

int ChapterProgressDataBase::GetChapterTotalGoalCount(int chapter) {
  const ChapterInfo* info = LevelManager::Instance().GetChapter(chapter);
  return info ? info->AnswerCount : 0;
}

void ChapterProgressDataBase::SetChapterGoalCount(int chapter, int answerCount) {
  CPlayerPrefs::SetInt(fmt::format("chapter_{}_{}", tag, chapter), answerCount);
}

void ChapterProgressDataBase::AddChapterGoalCount(int chapter, int addCount) {
  SetChapterGoalCount(chapter, GetChapterGoalCount(chapter) + addCount);
}

void ChapterProgressDataBase::SetLevelGoalCount(int chapter, int levelId, int answerCount) {
  // RecordBest passes the slot's order as levelId, so the last number of the key is then the place
  // in the chapter.
  CPlayerPrefs::SetInt(fmt::format("level_{}_{}_{}", tag, chapter, levelId), answerCount);
}

int ChapterProgressDataBase::GetLevelGoalCount(int chapter, int levelId) {
  return CPlayerPrefs::GetInt(fmt::format("level_{}_{}_{}", tag, chapter, levelId), 0);
}

// The sum grows only by improvements, so it always equals the total of the slots' bests.
bool ChapterProgressDataBase::RecordBest(int chapter, int order, int result) {
  // A slot with no record reads as 0. A best of 2 beaten by 3 adds 1 to the chapter's sum; an
  // equal or lower result writes nothing.
  const int best = GetLevelGoalCount(chapter, order);
  if (best >= result) return false;
  SetLevelGoalCount(chapter, order, result);
  AddChapterGoalCount(chapter, result - best);
  return true;
}

bool ChapterProgressStarMode::RecordLevelGoal(int chapter, int order,
                                              const LevelRecorder& levelRecorder) {
  return RecordBest(chapter, order, levelRecorder.collectStar);
}

int ChapterProgressStarMode::GetChapterTotalGoalCount(int chapter) {
  const ChapterInfo* info = LevelManager::Instance().GetChapter(chapter);
  return info ? StarsPerLevel * static_cast<int>(info->LevelList.size()) : 0;
}

bool ChapterProgressAnswerMode::RecordLevelGoal(int chapter, int order,
                                                const LevelRecorder& levelRecorder) {
  // The best here is a number of finds, which matches the base class's total, the chapter's answer
  // count.
  return RecordBest(chapter, order, levelRecorder.correctCount);
}

// Star mode is the store in use, so the methods below that are named for answers return stars.
ChapterProgressManager::ChapterProgressManager()
    : chapterProgressData(std::make_unique<ChapterProgressStarMode>(threshold)) {}

bool ChapterProgressManager::IsReachStandard(int chapter) {
  return chapterProgressData->IsReachStandard(chapter);
}

bool ChapterProgressManager::RecordLevelAnswer(int chapter, int order,
                                               const LevelRecorder& levelRecorder) {
  return chapterProgressData->RecordLevelGoal(chapter, order, levelRecorder);
}

void ChapterProgressManager::RecodeFinishLevel(int chapter, int order) {
  chapterProgressData->RecodeFinishLevel(chapter, order);
}

bool ChapterProgressManager::CheckFinishLevel(int chapter, int order) {
  return chapterProgressData->CheckFinishLevel(chapter, order);
}

int ChapterProgressManager::GetChapterAnswerCount(int chapter) {
  return chapterProgressData->GetChapterGoalCount(chapter);
}

int ChapterProgressManager::GetChapterTotalAnswerCount(int chapter) {
  return chapterProgressData->GetChapterTotalGoalCount(chapter);
}

int ChapterProgressManager::GetChapterClass(int chapter, std::string& proClassStr) {
  return chapterProgressData->GetChapterClass(chapter, proClassStr);
}

int ChapterProgressManager::GetLevelCollectGoalCount(int chapter, int order) {
  return chapterProgressData->GetLevelGoalCount(chapter, order);
}

}  // namespace mirelune
