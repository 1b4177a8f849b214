// The progress frame of the three-level run in the bottom bar: one segment a level, each as long
// as the others whatever its number of differences, and the player's marker, which moves a step
// along the current segment with every find.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "play/clock/bottom_bar.h"

namespace mirelune {

class OnlineBatterRobot;

// One segment of the frame.
class BattleFrameItem final : public Component {
 public:
  Wired<Node> selfRect{"selfRect"};
  Wired<Node> mark{"mark"};  // The end mark between this segment and the next.
  int total = 0;
  bool isInit = false;

  void Init(int total, bool showMark);
  // The length of one step, 0 on a segment that is not set up.
  float ItemWidth() const;
  float GetWidthByCount(int count) const { return ItemWidth() * static_cast<float>(count); }
  float GetWidthTotal() const;
};

// A marker on the frame: the player's, or a competitor's.
class BattleUserItem final : public Component {
 public:
  static constexpr float MoveSeconds = 0.5f;

  Wired<Node> selfRect{"selfRect"};
  // A competitor's looks; nothing sets them.
  Ref<Image> header, ranking;
  Ref<Text> rankingText;
  std::vector<Sprite> rankingBg;

  void SetPos(float x);

 protected:
  void OnCreate() override;
};

class BattlePerformer final : public BattleFrame {
 public:
  static constexpr float MoveSeconds = 0.5f;

  Wired<HorizontalLayout> horizontalLayoutGroup{"horizontalLayoutGroup"};
  WiredList<BattleFrameItem> frameItemList{"frameItemList"};
  Wired<BattleUserItem> userSelf{"userSelf"};
  std::vector<Ref<BattleUserItem>> robots;
  std::vector<int> diffCountList;

  void Init(const std::vector<int>& diffCountList) override;
  void SetBattleUserPos(int levelIndex, int posIndex);
  // The x at which a marker stands after `posIndex` finds in the level `levelIndex`.
  float PositionOf(int levelIndex, int posIndex) const;
  // A competitor's find moves nothing on the screen.
  void RobotAction(const OnlineBatterRobot&) {}
  // Where a competitor's marker would stand after its finds so far: whole segments it has
  // finished, then steps into the next; a count past the last segment stands at the frame's end.
  float GetMoveWidth(const OnlineBatterRobot& robot) const;
};

}  // namespace mirelune
