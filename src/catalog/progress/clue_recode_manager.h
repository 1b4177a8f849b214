// The lasting record of the story's clues: which are analysed, the answer chosen in each chapter's
// truth puzzle, and the chapters whose answer has been revealed. Kept in the file "/N8s4KR.ngl".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalog/levels/clue.h"
#include "foundation/singleton.h"

namespace mirelune {

class ClueRecodeManager final : public ComponentSingleton<ClueRecodeManager> {
 public:
  // The record as the file holds it.
  struct ClueRecodeData {
    explicit ClueRecodeData(const ClueRecodeManager& records);

    std::vector<Clue> clueList;
    std::vector<std::string> answerList;  // "3_1": chapter 3 chose answer 1
    std::vector<int> showAnswerList;

    Json ToRecord() const;
  };

  // Analysed clues by their record key, in the order first saved.
  std::vector<std::pair<std::string, Clue>> ClueRecode;
  // Chapter to the answer chosen in its truth puzzle, in the order first chosen.
  std::vector<std::pair<int, int>> AnswerRecode;
  std::vector<int> ShowAnswerRecode;

  static std::string FileName();

  // These answer for the run's keeper.
  static bool IsClueAnalysed(const Clue& clue);
  static bool IsShowAnswer(int chapterId);
  // The answer chosen for the chapter; false, with 0, when none was chosen.
  static bool GetAnswer(int chapterId, int& answer);

  void SaveClueRecode(const Clue& clue);
  // Records them all with one write of the file.
  void SaveClueRecodes(const std::vector<const Clue*>& clues);
  void SaveAnswerRecode(int chapterId, int answer);
  void SaveShowAnswerRecode(int chapterId);

  // The keeper of the run, made when none exists yet, since the catalogue reads it as it is built.
  static ClueRecodeManager& Ensure();

 protected:
  void OnCreate() override;

 private:
  void Load();
  void Write() const;
};

}  // namespace mirelune
