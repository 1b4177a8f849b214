// The locked phone: a slide down wakes it, and the right ten digits from the keypad answer the
// question.
#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "story/truth/chapter_puzzle_content.h"

namespace mirelune {
class InputField;
class MiniKeyword;
}  // namespace mirelune

namespace mirelune::story {

class ChapterPuzzlePhone final : public ChapterPuzzleContent {
 public:
  static constexpr const char* code = "5937172935";
  static constexpr float HintTravel = 15;
  static constexpr float HintSeconds = 1;

  Wired<Node> messageGroup{"messageGroup"}, passwordGroup{"passwordGroup"};
  Wired<InputField> context{"context"};  // Shows the typed digits.
  Wired<Node> sliderDown{"sliderDown"};  // The hint that bobs on the lock screen.
  Wired<MiniKeyword> keyword{"keyword"};
  Wired<Node> selected{"selected"}, answer{"answer"};

  void Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer) override;
  void ReadyPlay() override;
  void ShowSelected() override;
  void ShowAnswer() override;

  void OnSliderDownEvent();
  void OnValueChange(const std::string& str);
  void CheckFinish();

 protected:
  void OnDestroy() override;

 private:
  Ref<Tween> hint;
};

// The lock screen's own gesture: a finger drawn downwards over it.
class SlideDownArea final : public Component, public DragHandler {
 public:
  static constexpr float Travel = 120;  // Screen pixels downwards that count as a slide.

  Action onSlideDown;

  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
};

}  // namespace mirelune::story
