// The score mode's chapter stars: each slot's best stars and each chapter's sum, kept in the
// settings store, the chapter's standard (nine tenths of its stars) and its grade.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "foundation/singleton.h"

namespace mirelune {

class ChapterInfo;
class GameSession;
class LevelInfo;

// One score-mode play's count of finds, wrong taps and stars.
class LevelRecorder {
 public:
  LevelRecorder(const GameSession& gameSession, const ChapterInfo& chapterInfo,
                const LevelInfo& levelInfo);

  const ChapterInfo* chapterInfo;
  const LevelInfo* levelInfo;
  const GameSession* gameSession;
  int correctCount = 0;
  int wrongCount = 0;
  int totalAnswerCount = 0;
  int twoStarThreshold = 0;
  int collectStar = 0;
  bool isFinish = false;
  int lastTotalAnswerCount = 0;
  bool isAdvances = false;
  bool isUnlockChapter = false;

  // The picture now being played; its differences add to the play's total.
  void AppendAnswerCount(const GameSession& session);
  void Correct(int order);
  void Wrong() { ++wrongCount; }
  // Before the play is recorded, so that the chapter's sum from before it is kept.
  void Evaluate();
  void CalculateStar(int totalCount);

 private:
  int Differences() const;
};

class ChapterProgressDataBase {
 public:
  ChapterProgressDataBase(std::string tag, float threshold)
      : tag(std::move(tag)), threshold(threshold) {}
  virtual ~ChapterProgressDataBase() = default;

  std::string tag;
  float threshold;

  virtual bool IsReachStandard(int chapter);
  // True when the slot's best improved.
  virtual bool RecordLevelGoal(int chapter, int order, const LevelRecorder& levelRecorder) = 0;
  virtual void RecodeFinishLevel(int chapter, int order);
  virtual bool CheckFinishLevel(int chapter, int order);
  virtual int GetChapterGoalCount(int chapter);
  // 0 for every star ("S"), 1 for at most a tenth missing ("A"), else -1.
  virtual int GetChapterClass(int chapter, std::string& proClassStr);
  virtual int GetChapterTotalGoalCount(int chapter);
  virtual void SetChapterGoalCount(int chapter, int answerCount);
  virtual void AddChapterGoalCount(int chapter, int addCount);
  virtual void SetLevelGoalCount(int chapter, int levelId, int answerCount);
  virtual int GetLevelGoalCount(int chapter, int levelId);

 protected:
  bool RecordBest(int chapter, int order, int result);
};

class ChapterProgressStarMode final : public ChapterProgressDataBase {
 public:
  static constexpr int StarsPerLevel = 3;

  explicit ChapterProgressStarMode(float threshold) : ChapterProgressDataBase("star", threshold) {}

  bool RecordLevelGoal(int chapter, int order, const LevelRecorder& levelRecorder) override;
  int GetChapterTotalGoalCount(int chapter) override;
};

class ChapterProgressAnswerMode final : public ChapterProgressDataBase {
 public:
  explicit ChapterProgressAnswerMode(float threshold)
      : ChapterProgressDataBase("answer", threshold) {}

  bool RecordLevelGoal(int chapter, int order, const LevelRecorder& levelRecorder) override;
};

class ChapterProgressManager : public Singleton<ChapterProgressManager> {
 public:
  static constexpr float threshold = 0.9f;
  static constexpr Color classColors[] = {Color::Hex(0xFFE900), Color::Hex(0xDEDEDE)};

  ChapterProgressManager();

  bool IsReachStandard(int chapter);
  bool RecordLevelAnswer(int chapter, int order, const LevelRecorder& levelRecorder);
  void RecodeFinishLevel(int chapter, int order);
  bool CheckFinishLevel(int chapter, int order);
  int GetChapterAnswerCount(int chapter);
  int GetChapterTotalAnswerCount(int chapter);
  int GetChapterClass(int chapter, std::string& proClassStr);
  int GetLevelCollectGoalCount(int chapter, int order);

 private:
  std::unique_ptr<ChapterProgressDataBase> chapterProgressData;
};

}  // namespace mirelune
