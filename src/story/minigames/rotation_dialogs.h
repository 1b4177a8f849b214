// The turning locks: gears dragged round to their marks (some drive others), tiles that turn by
// their own step when tapped, and pipes turned a quarter at a time until the water runs through.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

// A piece's angle about the axis facing the viewer, in [0, 360).
float AngleOf(const Node& node);
// The angle, counter-clockwise positive and in [-180, 180], from `from` to `to`.
float SignedAngle(Vec2 from, Vec2 to);

// A gear turned by dragging. A press records the starting angles, and later pointer positions are
// turned into a rotation relative to them.
class GearItem final : public Component, public PressHandler {
 public:
  // In degrees; a difference of exactly 5 does not match.
  static constexpr float Tolerance = 5;

  Wired<Node> gear{"gear"};
  Wired<Node> target{"target"};
  // Gears that turn with this one, by the same amount and in the same direction.
  WiredList<GearItem> connectGear{"connectGear"};
  std::function<void(GearItem&)> beginDrag;
  // The gear's angle at the press.
  float startAngle = 0;
  // The pointer's angle round the gear at the press, subtracted from later readings.
  float offsetAngle = 0;

  void Init(std::function<void(GearItem&)> onBeginDrag);
  void OnPointerDown(const PointerEvent& event) override;
  // Follows the pointer and drives the linked gears; needs a press first to set the starting
  // angles.
  void Rotate(Vec2 screenPos);
  // Adds this many degrees to the gear's present angle.
  void Rotate(float angle);
  bool IsMatched() const;
  float Angle() const;

 private:
  float PointerAngle(Vec2 screenPos) const;
};

// Holds the gears and sends drag events to whichever was pressed last; the drag's end tests them
// all.
class GearLockerGame final : public Component, public DragHandler {
 public:
  WiredList<GearItem> gearItems{"gearItems"};
  Ref<GearItem> operationGear;
  Action finish;

  void Init(Action onFinish) { finish = std::move(onFinish); }
  // Gears report their own press; the pointer's begin keeps the handler's default.
  using DragHandler::OnBeginDrag;
  void OnBeginDrag(GearItem& gear) { operationGear = gear; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void CheckFinish();
  void GameFinish() { Run(finish); }

 protected:
  // Hooks up the gears' press callbacks, without which operationGear would stay empty and drags do
  // nothing.
  void OnCreate() override;
};

class GearLockerDialog : public CMiniGameDialog {
 public:
  Wired<GearLockerGame> gearLockerGame{"gearLockerGame"};
  Wired<Node> chest{"chest"};
  Wired<Node> ticket{"ticket"};
  Wired<Node> clueImg{"clueImg"};

  void ReadyPlay() override;
  void OpenChest();
  void OnCollectClick();

 private:
  bool collecting = false;
};

// A tile that adds its own step to its angle with each tap.
class HiddenBoxCell final : public Component, public ClickHandler {
 public:
  static constexpr float TurnSeconds = 0.25f;

  // The step added by a tap, in degrees.
  int eulerAngles = 90;
  // Compared exactly with rotation, so it must be a whole angle in 0 to 359 that the steps can
  // reach.
  int answerAngles = 0;
  // The angle the tile is heading for, ahead of the picture while it turns.
  int rotation = 0;
  bool IsAnimating = false;
  std::function<void(HiddenBoxCell&)> clickEvent;

  void Init(std::function<void(HiddenBoxCell&)> onClick);
  void OnPointerClick(const PointerEvent& event) override;
  void Rotate(Action onComplete);
  void Rotate(int to, Action onComplete);
  bool IsMatch() const { return rotation == answerAngles; }
};

class HiddenBoxDialog : public CMiniGameDialog {
 public:
  WiredList<HiddenBoxCell> cells{"cells"};
  Wired<Node> openBtn{"openBtn"};

  void ReadyPlay() override;
  void CellClickEvent(HiddenBoxCell& cell);
  void CheckFinish();
  void OnOpenClick() { GameFinish(); }
};

class WaterPipeCell final : public Component, public ClickHandler {
 public:
  static constexpr float TurnSeconds = 0.25f;

  bool isSource = false;
  bool isUseless = false;
  // Marks a pipe that also fits when turned by 180 degrees.
  bool isRight = false;
  // Must be 0, 90, 180 or 270, since rotation takes only those values in play.
  int matchAngle = 0;
  Wired<Node> seed{"seed"};
  int rotation = 0;
  bool isAnimating = false;
  Action checkFinish;
  std::function<void(WaterPipeCell&)> onPointerClick;

  void Setup(int to, std::function<void(WaterPipeCell&)> onClick, Action onTurned);
  void OnPointerClick(const PointerEvent& event) override;
  void Rotate();
  void Rotate(int to);
  bool IsMatch() const;
};

// Keeps each counted pipe in one of two lists, so the puzzle is solved when unMatchList is empty.
// The lists follow the stored angles, not the animation.
class WaterPipeMap final : public Component {
 public:
  WiredList<WaterPipeCell> cells{"cells"};
  std::vector<Ref<WaterPipeCell>> matchList;
  std::vector<Ref<WaterPipeCell>> unMatchList;
  Action gameFinish;

  void Init(Action onFinish);
  void Allocation(WaterPipeCell& cell);
  void Allocation(WaterPipeCell& cell, bool lastMatch);
  void OnPointerClick(WaterPipeCell& cell);
  void CheckFinish();
};

class WaterPipeDialog : public CMiniGameDialog {
 public:
  Wired<WaterPipeMap> waterPipeMap{"waterPipeMap"};
  Wired<Node> box{"box"};
  Wired<Node> clothes{"clothes"};

  void ReadyPlay() override;
  void OpenBox();
  void OnCollectClothes() { GameFinish(); }
};

}  // namespace mirelune
