// The drag-to-target choice: a copy of the pressed option follows the finger, and dropping it on
// the target tests whether that option is the right one.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirelune {

class Image;

class DragChooseOption : public Component, public PressHandler {
 public:
  Wired<Image> img{"img"};
  std::function<void(DragChooseOption&, const PointerEvent&)> onPointerDown;
  std::function<void(DragChooseOption&, const PointerEvent&)> onPointerUp;

  // The option's picture; none without an image.
  const Sprite* sprite() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // What a derived option shows after a drop on the target; nothing here.
  virtual void MatchCorrect() {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep what they are given
  virtual void MatchCorrect(Action onComplete) { Run(onComplete); }
  virtual void MatchWrong() {}

 protected:
  void OnAttach() override;
};

class DragChooseGame : public Component, public DragHandler {
 public:
  int answer = 0;            // Index into `options` of the right one.
  Wired<Node> root{"root"};  // Overlaps are measured in its space.
  Wired<Node> target{"target"};
  Wired<Image> optionItem{"optionItem"};  // The dragged copy, hidden while idle.
  WiredList<DragChooseOption> options{"options"};
  Vec2 startDragOffset;
  Ref<DragChooseOption> operationOption;  // The option last pressed.
  Action finishCallback;
  bool locked = false;  // A derived game sets it to take no more presses.

  virtual void Init(Action onFinish);
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  virtual void CheckAnswer(DragChooseOption& option, bool isCorrect);
  virtual void MatchCorrect();
  virtual void MatchWrong();

  void OnPointerDown(DragChooseOption& option, const PointerEvent& event);
  // A press let go without a drag: the copy goes back and nothing stays armed.
  void OnPointerUp(const PointerEvent& event);

 private:
  // Only a drag that began with a press on an option moves the copy and is tested; the last
  // pressed option is kept, but a later drag from elsewhere does nothing.
  bool dragArmed = false;
};

}  // namespace mirelune
