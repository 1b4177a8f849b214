// A loaded story level and one play of it: the differences the player is to find, chosen so that
// replays show differences not shown before while the level has them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "catalog/levels/chapter_info.h"
#include "catalog/levels/picture_answer.h"
#include "catalog/levels/picture_template.h"

namespace mirelune {

class GameLevel {
 public:
  int Id = 0;
  int LevelOrder = 0;
  int AnswerCount = 5;
  std::shared_ptr<PictureTemplate> PicturePrefab;   // none when the content lacks it
  std::shared_ptr<PictureTemplate> PicturePrefabB;  // the second picture of a Same level
  mirelune::LevelInfo LevelInfo;

  mirelune::MissionType MissionType() const { return LevelInfo.MissionType; }

  static GameLevel LoadLevel(const ChapterInfo* chapterInfo, const mirelune::LevelInfo& levelInfo);
};

class GameSession {
 public:
  // Places of a play closer than this to one already chosen are passed over.
  static constexpr float LeastSpacing = 160;
  static constexpr int MostDifferences = 5;

  explicit GameSession(GameLevel level);

  GameLevel RawLevel;
  std::vector<PictureAnswer> Answers;  // clue differences first
  std::optional<std::vector<PictureAnswer>>
      AnswersB;  // every item of a Same level's second picture

 private:
  void ChooseAnswers();
};

}  // namespace mirelune
