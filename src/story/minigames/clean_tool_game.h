// The cleaning games: a copy of a tool is dragged onto something dirty; the right tool cleans
// it, the others show what they would do. The baseball and the teddy bear share this body.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"
#include "story/minigames/widgets/drag_choose_game.h"

namespace mirelune {

class Image;

class CleanToolDialog : public CMiniGameDialog, public DragHandler {
 public:
  Wired<Node> root{"root"};               // Bounds are compared in its space.
  Wired<Image> optionItem{"optionItem"};  // The copy that follows the finger, hidden while idle.
  Vec2 startDragOffset;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  // A tool was pressed: its copy takes its picture and place.
  void PressTool(int index, const Node& tool, const Sprite* picture, const PointerEvent& event);
  // A press let go without a drag: the copy goes back over nothing and no tool stays armed.
  void ReleaseTool(const PointerEvent& event);
  virtual const Node* Target() const = 0;
  virtual void ToolDropped(int index) = 0;

 private:
  int operationIndex = -1;
  // Only a drag that began with a press on a tool moves the copy and is tested: the last tool
  // pressed is remembered, but a drag from anywhere else, or after a plain tap, does nothing.
  bool armed = false;
  bool dragging = false;
};

// A tool of the baseball.
class CleanBaseballOption final : public DragChooseOption {};

class CleanBaseballDialog final : public CleanToolDialog {
 public:
  static constexpr int RightTool = 0;

  Wired<Node> baseball{"baseball"};
  WiredList<Image> effects{"effects"};  // What each tool does to the ball, hidden until tried.
  WiredList<DragChooseOption> options{"options"};
  Ref<DragChooseOption> operationOption;

  void ReadyPlay() override;
  void Complete() override;
  void OnPointerDown(DragChooseOption& option, const PointerEvent& event);

 protected:
  const Node* Target() const override { return baseball.Get(); }
  void ToolDropped(int index) override;
};

// A tool of the bear.
class CleanBearOption final : public Component, public PressHandler {
 public:
  Wired<Image> img{"img"};
  std::function<void(CleanBearOption&, const PointerEvent&)> onPointerDown;
  std::function<void(const PointerEvent&)> onPointerUp;

  void Init(std::function<void(CleanBearOption&, const PointerEvent&)> action) {
    onPointerDown = std::move(action);
  }
  const Sprite* sprite() const;
  void OnPointerDown(const PointerEvent& event) override { Run(onPointerDown, *this, event); }
  void OnPointerUp(const PointerEvent& event) override { Run(onPointerUp, event); }

 protected:
  void OnAttach() override;
};

class CleanBearDialog final : public CleanToolDialog {
 public:
  static constexpr int RightTool = 2;
  static constexpr float ShakeSeconds = 0.2f;

  Wired<Node> stains{"stains"};
  WiredList<Node> effects{"effects"};  // Each tool's try, which shakes when it fails.
  WiredList<CleanBearOption> options{"options"};
  Ref<CleanBearOption> operationOption;

  void ReadyPlay() override;
  void OnPointerDown(CleanBearOption& option, const PointerEvent& event);

 protected:
  const Node* Target() const override { return stains.Get(); }
  void ToolDropped(int index) override;
};

}  // namespace mirelune
