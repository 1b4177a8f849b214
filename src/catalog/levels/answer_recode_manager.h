// The history of the differences shown in earlier plays of each level, kept in the file
// "/ABCSDE.dat", so that a replay shows other differences.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/json.h"
#include "foundation/singleton.h"

namespace mirelune {

class GameSession;

struct AnswerRecodeData {
  // Level id to the overlay indices shown, in the order they were appended; levels in the order
  // they were first recorded.
  std::vector<std::pair<int, std::vector<int>>> levelAnswers;

  void RecodeLevelAnswer(int levelId, const std::vector<int>& orders);
  std::vector<int>* Find(int levelId);

  Json ToRecord() const;
  static AnswerRecodeData FromRecord(const Json& record);
};

class AnswerRecodeManager : public Singleton<AnswerRecodeManager> {
 public:
  AnswerRecodeManager();

  static std::string FileName();

  // The level's list itself, or none.
  std::vector<int>* GetLevelAnswers(int levelId) { return answerRecodeData.Find(levelId); }
  // Forgets the level's history in memory; the next save writes the file.
  void ResetAnswer(int levelId);
  void SaveAnswer(const GameSession& gameSession);

 private:
  AnswerRecodeData answerRecodeData;
};

}  // namespace mirelune
