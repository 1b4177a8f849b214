// The business card under the clutter: the things lying on it are pushed aside until enough of
// it shows, and then the card can be picked up.
#pragma once

#include <vector>

#include "story/minigames/mini_game_dialog.h"
#include "story/minigames/widgets/drag_chip_cell.h"

namespace mirelune {

class Text;

class FindBusinessCardDialog final : public MiniGameDialog {
 public:
  static constexpr const char* TemplateName = "FindBusinessCardDialog";
  static constexpr float FreeShare =
      0.7f;  // The card frees once no more marks than this are covered.

  Wired<Text> tipsTxt{"tipsTxt"};
  Wired<AnimatedButton> cardBtn{"cardBtn"};  // Off until the card is free.
  Wired<Node> card{"card"};
  Wired<Node> cardLight{"cardLight"};
  Wired<Node> root{"root"};
  WiredList<DragChipCell> cells{"cells"};
  WiredList<Node> triggers{"triggers"};
  std::vector<Rect> triggerBounds;

  static void ShowDialog(bool isMatched, Action finishCallback);
  void ReadyPlay() override;
  void InitTrigger();
  void CheckFinish();
  void CollectCardEvent();
  void Complete() override;

 private:
  bool cardFree = false;
  bool collecting = false;
};

}  // namespace mirelune
