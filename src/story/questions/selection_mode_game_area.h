// The picture of a selection question with its covered options, in option order: it opens and
// closes their covers for the introduction and turns a pick into the play's win or failure.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "story/questions/level_area.h"

namespace mirelune {

class SelectionModeOption;

class SelectionModeGameArea final : public LevelArea {
 public:
  WiredList<SelectionModeOption> options{"options"};  // Set by the template.

  void SetBlock(bool isBlocked);
  void SetAnswer(int answer);
  void SetPrefabs(const Template& correctPrefab, const Template& wrongPrefab);
  // Nothing, and no call of `onComplete`, for a place past the last option.
  void IntroOption(int optionIndex, Action onComplete);
  // `onComplete` runs once, when the first cover has closed.
  void CloseAll(const Action& onComplete);
  void OnCorrect(SelectionModeOption& selectedOption);
  void OnWrong(SelectionModeOption& selectedOption);
  void RegEvents();
  void UnRegEvents();

 private:
  void OnStart() override;
  void OnDestroy() override { UnRegEvents(); }
};

}  // namespace mirelune
