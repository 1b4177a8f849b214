/*
 * Takes taps on the options by index: a wrong one shows its response and leaves the game open,
 * while the right one marks it solved and runs the finish callback.
 */
#include "story/minigames/widgets/choose_game.h"

#include "engine/ui/graphic.h"

namespace mirelune {

void ChooseOptionSingle::OnAttach() {
  // An option without a graphic gets a HitArea, so it can still be tapped.
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

void ChooseOptionSingle::OnPointerClick(const PointerEvent&) { Run(onClickEvent); }

void ChooseOptionSingle::Init(Action onClick) { onClickEvent = std::move(onClick); }

void ChooseGame::Init(Action onFinish) {
  finishCallback = std::move(onFinish);
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The index is captured by value, so each option reports its own.
    if (options[i]) options[i]->Init([this, i] { OnClickEvent(static_cast<int>(i)); });
  }
}

void ChooseGame::OnClickEvent(int id) {
  if (isMatched || id < 0 || id >= static_cast<int>(options.size()) || !options[id]) return;
  if (id != answer) {
    options[id]->Wrong();
    return;
  }
  options[id]->Correct();
  isMatched = true;
  Run(finishCallback);
}

void ChooseGame::GameFinish() {
  isMatched = true;
  Run(finishCallback);
}

}  // namespace mirelune
