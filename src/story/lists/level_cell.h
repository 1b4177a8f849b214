// One level of the level list: its number, the icon of its mission, a shade over it while it is
// locked and, in score mode, the stars won in it.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {

class AnimatedButton;
class Image;
class LevelInfo;
class Text;

class LevelCell final : public Component {
 public:
  Wired<Node> iconObj{"iconObj"};
  Wired<Image> icon{"icon"};
  Wired<Text> levelText{"levelText"};
  Wired<AnimatedButton> cellButton{"cellButton"};
  Wired<Node> lockedMask{"lockedMask"};
  Sprite unCollectSprite;
  Wired<Node> starGroup{"starGroup"};
  WiredList<Image> stars{"stars"};

  int chapter = 0;
  const LevelInfo* levelInfo = nullptr;
  Action onClickEvent;

  void SetLevelInfo(int chapterNumber, const LevelInfo& info, Action onClick);
  void ShowMissionIcon(bool isLocked);
  void InitScoreMode(bool isLocked);
  void OnClick();

 private:
  void ShowStars();
};

}  // namespace mirelune
