// The single choice that several mini-games share: options to tap, of which one is right.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirelune {

// One option; the games that show right and wrong derive from it.
class ChooseOptionSingle : public Component, public ClickHandler {
 public:
  Action onClickEvent;

  void OnPointerClick(const PointerEvent& event) override;
  virtual void Init(Action onClick);
  virtual void Correct() {}
  virtual void Wrong() {}

 protected:
  void OnAttach() override;
};

class ChooseGame final : public Component {
 public:
  int answer = 1;                                    // The right option's index.
  WiredList<ChooseOptionSingle> options{"options"};  // In the template's order.
  bool isMatched = false;
  Action finishCallback;

  void Init(Action onFinish);
  void OnClickEvent(int id);
  // Solved without a tap, leaving the options as they are.
  void GameFinish();
};

}  // namespace mirelune
