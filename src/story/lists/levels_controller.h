// The level list of one chapter: a cell a level, open up to the next one to play, and the way into
// the chapter's truth puzzle once the chapter is passed.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "foundation/scenes/base_controller.h"

namespace mirelune {

class AnimatedButton;
class Button;
class ChapterInfo;
class ChapterProgressBar;
class CoinGroup;
class EnergyGroup;
class LevelCell;
class ScrollView;
class Text;

class LevelsController final : public BaseController {
 public:
  static constexpr float ListTopWithoutBar = -225;  // The list's top edge, below the title.

  Wired<Node> contentTransform{"contentTransform"};
  Template cellTemplate;  // Makes one LevelCell.
  Wired<Text> titleText{"titleText"};
  WiredList<LevelCell> cells{"cells"};  // In slot order.
  int chapter = 0;
  const ChapterInfo* chapterInfo = nullptr;
  Wired<EnergyGroup> energyGroup{"energyGroup"};
  Wired<CoinGroup> coinGroup{"coinGroup"};
  Wired<Button> coinGroupBtn{"coinGroupBtn"},
      energyGroupBtn{"energyGroupBtn"};  // The counters, which take taps.
  Wired<ScrollView> scrollView{"scrollView"};
  Wired<ChapterProgressBar> chapterProgressBar{"chapterProgressBar"};
  Wired<Node> truthGroup{"truthGroup"};
  Wired<Text> truthTitle{"truthTitle"};
  bool isClick = false;  // A level is being entered.

  void LoadLevelCells();
  void InitView();
  void OnClickEvent(LevelCell& cell, int level);
  void GotoLevel(int level);
  void OnBackClicked();
  bool HandleBackEvent() override;
  void OnTruthClicked();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace mirelune
