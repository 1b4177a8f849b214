// The chapter list: one cell a chapter, the player's chapter framed in gold, and a chapter that
// has just been unlocked shown locked for a moment before its padlock springs open.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/templates.h"
#include "foundation/scenes/base_controller.h"

namespace mirelune {

class AnimatedButton;
class Button;
class ChapterCell;

class ChaptersController final : public BaseController {
 public:
  static constexpr float UnlockDelay = 1;  // Seconds before a new chapter's padlock opens.

  Wired<Node> contentTransform{"contentTransform"};
  Sprite highlightedFrame;
  Template cellTemplate;  // Makes one ChapterCell.
  Wired<Button> coinGroupButton{"coinGroupButton"},
      energyGroupButton{"energyGroupButton"};  // The counters, which take taps.
  WiredList<ChapterCell> cells{"cells"};       // Chapter 1 first.

  void LoadCells();
  void OnBackClicked();
  bool HandleBackEvent() override;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
