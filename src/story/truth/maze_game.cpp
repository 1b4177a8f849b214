/*
 * Turns swipes into walks between waypoints and judges the place where each walk ends. OnPlayClick
 * must come first, since it records the start position and lets OnEndDrag act. From there TryMove
 * picks a target, tweens the walker to it and calls CheckFinish on arrival, which finishes, resets
 * or waits for the next swipe.
 */
#include "story/truth/maze_game.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace mirelune::story {

bool MazePoint::Admits(PointDirEnum dir) const {
  return std::find(dirs.begin(), dirs.end(), dir) != dirs.end();
}

void RecordingPen::ShowAnswer() {
  if (playBtn) playBtn->SetActive(false);
  if (voice) voice->Owner().SetActive(false);
  if (answerGroup) answerGroup->SetActive(true);
}

void MazeGame::OnAttach() {
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

void MazeGame::ShowSelected() {
  ChapterPuzzleContent::ShowSelected();
  if (selectGroup) selectGroup->SetActive(true);
  if (map) map->SetActive(true);
  if (mazeAnswer) mazeAnswer->SetActive(true);
  if (recordingPen) recordingPen->Owner().SetActive(false);
}

void MazeGame::ShowAnswer() {
  ChapterPuzzleContent::ShowAnswer();
  if (recordingPen) recordingPen->ShowAnswer();
}

void MazeGame::OnPlayClick() {
  playing = true;
  // Reset puts the walker back here, so the position is taken before any swipe can move it.
  if (player) sourcePos = player->WorldPosition();
  if (map) map->SetActive(true);
  if (recordingPen) recordingPen->Owner().SetActive(false);
}

void MazeGame::OnBeginDrag(const PointerEvent& event) { startDragPos = event.pressPosition; }

void MazeGame::OnDrag(const PointerEvent&) {}

void MazeGame::OnEndDrag(const PointerEvent& event) {
  if (!playing || isAnimating) return;
  const Vec2 swipe = event.position - startDragPos;
  PointDirEnum dir = PointDirEnum::right;
  float angle = 0;
  // The longer axis decides the direction, and equal lengths count as vertical.
  if (std::abs(swipe.x) > std::abs(swipe.y)) {
    dir = swipe.x > 0 ? PointDirEnum::right : PointDirEnum::left;
    angle = swipe.x > 0 ? 0 : 180;
  } else {
    dir = swipe.y > 0 ? PointDirEnum::top : PointDirEnum::down;
    angle = swipe.y > 0 ? 90 : -90;
  }
  if (player) player->rotation.z = angle;
  TryMove(dir);
}

void MazeGame::TryMove(PointDirEnum dir) {
  if (dir == playerDir) return;
  playerDir = dir;
  MazePoint* target = GetTargetPoint(dir);
  if (!target || !player) return;
  // Swipes are ignored until the tween completes, because `playerPoint` already names the target
  // while the picture is still on its way.
  isAnimating = true;
  playerPoint = target->pos;
  const Vec2 end = target->Owner().WorldPosition();
  const float seconds = Distance(player->WorldPosition(), end) / WalkSpeed;
  DoMove(*player, end, seconds).OnComplete(Guard([this] {
    isAnimating = false;
    CheckFinish();
  }));
}

// Finds the nearest waypoint ahead on the same row or column that admits the swipe. From (0, 6)
// going right, with (3, 6) and (5, 6) both admitting it, (3, 6) wins; if (3, 6) did not, the
// walker would pass it for (5, 6). Returns null when nothing lies ahead.
MazePoint* MazeGame::GetTargetPoint(PointDirEnum dir) const {
  const bool across = dir == PointDirEnum::left || dir == PointDirEnum::right;
  MazePoint* nearest = nullptr;
  for (MazePoint* point : availablePoints) {
    if (!point || !point->Admits(dir)) continue;
    const GridPoint at = point->pos;
    if (across ? at.y != playerPoint.y : at.x != playerPoint.x) continue;
    switch (dir) {
      case PointDirEnum::right:
        if (at.x > playerPoint.x && (!nearest || at.x < nearest->pos.x)) nearest = point;
        break;
      case PointDirEnum::left:
        if (at.x < playerPoint.x && (!nearest || at.x > nearest->pos.x)) nearest = point;
        break;
      case PointDirEnum::top:
        if (at.y > playerPoint.y && (!nearest || at.y < nearest->pos.y)) nearest = point;
        break;
      case PointDirEnum::down:
        if (at.y < playerPoint.y && (!nearest || at.y > nearest->pos.y)) nearest = point;
        break;
    }
  }
  return nearest;
}

void MazeGame::CheckFinish() {
  // Column 7 holds the exits: (7, 0) finishes, another point such as (7, 3) resets, and (4, 0)
  // just leaves the walker standing.
  if (playerPoint.x != answerPos.x) return;
  if (playerPoint == answerPos) {
    Run(finish);
  } else {
    Reset();
  }
}

void MazeGame::Reset() {
  playerPoint = sourcePoint;
  if (!player) return;
  player->SetWorldPosition(sourcePos);
  player->rotation.z = 0;
}

}  // namespace mirelune::story
