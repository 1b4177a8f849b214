/*
 * Runs the locked phone, from the bobbing slide hint through the password page to the check of the
 * typed digits. The keypad callback set in Init feeds OnValueChange until OnDestroy removes it.
 */
#include "story/truth/chapter_puzzle_phone.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "story/minigames/widgets/mini_keyword.h"

namespace mirelune::story {

void ChapterPuzzlePhone::Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer) {
  ChapterPuzzleContent::Init(std::move(onFinish), isSelectedAnswer, isShowAnswer);
  if (keyword) {
    keyword->RegisterCallback(*this, [this](const std::string& str) { OnValueChange(str); });
  }
}

void ChapterPuzzlePhone::ReadyPlay() {
  // A second call must not start another endless tween, which would take its start from an arrow
  // already on the move.
  if (!sliderDown || hint) return;
  Node& arrow = *sliderDown;
  hint = DoAnchorPosY(arrow, arrow.anchoredPosition.y - HintTravel, HintSeconds)
             .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ChapterPuzzlePhone::ShowSelected() {
  if (selected) selected->SetActive(true);
}

void ChapterPuzzlePhone::ShowAnswer() {
  if (answer) answer->SetActive(true);
}

void ChapterPuzzlePhone::OnSliderDownEvent() {
  if (messageGroup) messageGroup->SetActive(false);
  if (passwordGroup) passwordGroup->SetActive(true);
}

void ChapterPuzzlePhone::OnValueChange(const std::string& str) {
  if (!context) return;
  context->SetValue(str);
  // The length is read back from the field, so what the field holds is what gets checked, at ten
  // characters.
  if (context->Value().size() == std::string_view(code).size()) CheckFinish();
}

void ChapterPuzzlePhone::CheckFinish() {
  if (context && context->Value() == code) {
    Run(finish);
  } else if (keyword) {
    keyword->Clear();
  }
}

void ChapterPuzzlePhone::OnDestroy() {
  if (keyword) keyword->UnregisterCallback(*this);
  if (hint) hint->Kill();
}

void SlideDownArea::OnAttach() {
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

void SlideDownArea::OnEndDrag(const PointerEvent& event) {
  const Vec2 moved = event.position - event.pressPosition;
  // Downwards is negative y, and the slide must be steeper than it is wide: (30, -130) counts,
  // (140, -130) does not.
  if (-moved.y >= Travel && -moved.y > std::abs(moved.x)) Run(onSlideDown);
}

}  // namespace mirelune::story
