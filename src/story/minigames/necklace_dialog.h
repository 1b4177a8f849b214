// The sofa game: the things lying over the necklace are tapped away, each as many times as it
// needs, and the necklace that then shows is tapped up.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

// One thing lying over the necklace.
class NecklaceClick final : public Component, public ClickHandler {
 public:
  int clickCount = 1;  // Taps still needed.
  Action OnClickAction;

  void SetOnClickAction(Action action) { OnClickAction = std::move(action); }
  void OnClickButton();
  void OnPointerClick(const PointerEvent&) override { OnClickButton(); }
};

class NecklaceDialog final : public CMiniGameDialog {
 public:
  Wired<Node> necklace{"necklace"};  // Hidden while covered; a tap on it takes it.
  Wired<Node> gamePanel{"gamePanel"};
  WiredList<NecklaceClick> necklaceClicks{"necklaceClicks"};

  void ReadyPlay() override;
  void CheckFinishClick();
  void OnClickEvent();
};

}  // namespace mirelune
