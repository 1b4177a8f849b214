/*
 * Lays out the progress frame and turns a level and a count of finds into an x along it. Init
 * gives the segments their step counts and keeps the list. PositionOf adds up whole segments and
 * then single steps, and both the player's marker and GetMoveWidth rely on that sum. Init has to
 * run first, because a segment without a count has a step length of 0.
 */
#include "community/battle/battle_performer.h"

#include "community/battle/online_batter_robot.h"
#include "engine/tween/tweens.h"

namespace mirelune {

void BattleFrameItem::Init(int count, bool showMark) {
  // A count of 0 or less leaves the segment not set up, which keeps ItemWidth from dividing by
  // zero.
  isInit = count > 0;
  total = count;
  if (Node* end = mark) end->SetActive(showMark);
}

float BattleFrameItem::GetWidthTotal() const {
  const Node* rect = selfRect;
  return rect ? rect->Width() : Owner().Width();
}

float BattleFrameItem::ItemWidth() const {
  return isInit ? GetWidthTotal() / static_cast<float>(total) : 0;
}

void BattleUserItem::OnCreate() {
  Node& rect = selfRect ? *selfRect : Owner();
  rect.anchoredPosition = {0, 0};
}

void BattleUserItem::SetPos(float x) {
  DoAnchorPosX(selfRect ? *selfRect : Owner(), x, MoveSeconds);
}

void BattlePerformer::Init(const std::vector<int>& counts) {
  diffCountList = counts;
  const int legs = static_cast<int>(counts.size());
  for (int i = 0; i < static_cast<int>(frameItemList.size()); ++i) {
    BattleFrameItem* item = frameItemList[i];
    if (!item) continue;
    item->Owner().SetActive(i < legs);
    if (i < legs) {
      // The last segment in use gets no end mark: with three counts, segments 0 and 1 show theirs
      // and segment 2 does not.
      item->Init(counts[i], i < legs - 1);
    } else {
      item->Init(0, false);
    }
  }
}

// With segments 300 wide and 5 finds in level 1, PositionOf(1, 2) is 300 + 2 * 60 = 420.
float BattlePerformer::PositionOf(int levelIndex, int posIndex) const {
  float x = 0;
  for (int i = 0; i < levelIndex && i < static_cast<int>(frameItemList.size()); ++i) {
    if (const BattleFrameItem* item = frameItemList[i]) x += item->GetWidthTotal();
  }
  if (levelIndex >= 0 && levelIndex < static_cast<int>(frameItemList.size())) {
    const BattleFrameItem* item = frameItemList[levelIndex];
    if (item && item->isInit) x += item->ItemWidth() * static_cast<float>(posIndex);
  }
  return x;
}

void BattlePerformer::SetBattleUserPos(int levelIndex, int posIndex) {
  BattleUserItem* marker = userSelf;
  if (!marker) return;
  Node& rect = marker->selfRect ? *marker->selfRect : marker->Owner();
  DoAnchorPosX(rect, PositionOf(levelIndex, posIndex), MoveSeconds);
}

float BattlePerformer::GetMoveWidth(const OnlineBatterRobot& robot) const {
  // With counts 5, 6, 7 and 8 finds, the first level uses up 5 and the remaining 3 fall in level
  // 1. Exactly 5 finds give the start of level 1, not the end of level 0.
  int left = robot.MatchedCount;
  for (int i = 0; i < static_cast<int>(diffCountList.size()); ++i) {
    if (left < diffCountList[i]) return PositionOf(i, left);
    left -= diffCountList[i];
  }
  return PositionOf(static_cast<int>(diffCountList.size()), 0);
}

}  // namespace mirelune
