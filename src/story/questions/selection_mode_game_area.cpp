/*
 * Connects the options of one question to the result of the play. An option that is tapped blocks
 * its siblings through SetBlock, and later raises a correct or wrong event, which this area
 * receives from OnStart until OnDestroy and passes on as a win or a failure. Empty entries in the
 * option list are skipped throughout.
 */
#include "story/questions/selection_mode_game_area.h"

#include <memory>

#include "foundation/events/game_events.h"
#include "story/questions/selection_mode_option.h"

namespace mirelune {

void SelectionModeGameArea::OnStart() {
  RegEvents();
  // Options start blocked and take no taps until SetBlock(false) is called.
  SetBlock(true);
}

void SelectionModeGameArea::RegEvents() {
  GameEvents& events = GameEvents::Current();
  events.SelectionModeCorrect.Add(*this, &SelectionModeGameArea::OnCorrect);
  events.SelectionModeWrong.Add(*this, &SelectionModeGameArea::OnWrong);
}

void SelectionModeGameArea::UnRegEvents() {
  GameEvents& events = GameEvents::Current();
  events.SelectionModeCorrect.Remove(*this);
  events.SelectionModeWrong.Remove(*this);
}

void SelectionModeGameArea::SetBlock(bool isBlocked) {
  for (SelectionModeOption* option : options) {
    if (option) option->IsBlocked = isBlocked;
  }
}

void SelectionModeGameArea::SetAnswer(int answer) {
  // Answers count from 1, so answer 3 marks options[2], whereas IntroOption counts from 0. A
  // number out of range marks nothing.
  if (answer < 1 || answer > static_cast<int>(options.size())) return;
  if (SelectionModeOption* option = options[answer - 1]) option->IsTheAnswer = true;
}

void SelectionModeGameArea::SetPrefabs(const Template& correctPrefab, const Template& wrongPrefab) {
  for (SelectionModeOption* option : options) {
    if (!option) continue;
    option->CorrectPrefab = correctPrefab;
    option->WrongPrefab = wrongPrefab;
  }
}

void SelectionModeGameArea::IntroOption(int optionIndex, Action onComplete) {
  if (optionIndex < 0 || optionIndex >= static_cast<int>(options.size())) return;
  if (SelectionModeOption* option = options[optionIndex])
    option->PlayOpenAnim(std::move(onComplete));
}

void SelectionModeGameArea::CloseAll(const Action& onComplete) {
  // The callbacks share this flag, which outlives the call because the covers finish later. The
  // first to finish runs onComplete and the others return.
  auto done = std::make_shared<bool>(false);
  for (SelectionModeOption* option : options) {
    if (!option) continue;
    // An option without a cover calls back at once, inside this loop, so onComplete can run before
    // later covers start to move.
    option->PlayCloseAnim([done, onComplete] {
      if (*done) return;
      *done = true;
      Run(onComplete);
    });
  }
}

void SelectionModeGameArea::OnCorrect(SelectionModeOption&) {
  SetBlock(true);
  GameEvents::Current().GameWinEvent.Raise();
}

void SelectionModeGameArea::OnWrong(SelectionModeOption&) {
  SetBlock(true);
  GameEvents::Current().GameFailEvent.Raise();
}

}  // namespace mirelune
