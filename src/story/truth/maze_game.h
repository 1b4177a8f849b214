// The maze under the mill: after the recording plays, swipes walk the walker from waypoint to
// waypoint; the right exit answers the question, a wrong one sends the walker back to the start.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/truth/chapter_puzzle_content.h"

namespace mirelune {
class Image;
}

namespace mirelune::story {

enum class PointDirEnum { top = 0, down = 1, left = 2, right = 3 };

// A place on the maze's grid: x to the right, y upwards.
struct GridPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// A waypoint, and the swipes by which the walker may arrive at it.
class MazePoint final : public Component {
 public:
  GridPoint pos;
  std::vector<PointDirEnum> dirs;

  bool Admits(PointDirEnum dir) const;
};

// The recording pen that starts the maze.
class RecordingPen final : public Component {
 public:
  Wired<Image> voice{"voice"};
  Wired<Node> answerGroup{"answerGroup"};
  Wired<Node> playBtn{"playBtn"};

  void ShowAnswer();
};

class MazeGame final : public ChapterPuzzleContent, public DragHandler {
 public:
  static constexpr GridPoint sourcePoint{0, 6};
  static constexpr GridPoint answerPos{7, 0};
  static constexpr float WalkSpeed = 5;  // World units a second.

  Wired<Node> player{"player"};  // The walker's picture.
  Wired<Node> map{"map"};
  Wired<Node> mazeAnswer{"mazeAnswer"};
  Wired<Node> selectGroup{"selectGroup"};
  Wired<RecordingPen> recordingPen{"recordingPen"};
  WiredList<MazePoint> availablePoints{"availablePoints"};

  bool isAnimating = false;
  Vec2 sourcePos;
  Vec2 startDragPos;
  GridPoint playerPoint = sourcePoint;
  PointDirEnum playerDir = PointDirEnum::left;

  void ShowSelected() override;
  void ShowAnswer() override;
  void OnDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void OnPlayClick();
  void TryMove(PointDirEnum dir);
  MazePoint* GetTargetPoint(PointDirEnum dir) const;
  void CheckFinish();
  void Reset();

 protected:
  void OnAttach() override;

 private:
  // Swipes walk only once the recording has been played, after the walker's start is recorded.
  bool playing = false;
};

}  // namespace mirelune::story
