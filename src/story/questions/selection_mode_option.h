// One covered place of a selection question: a tap opens its cover and marks it right or wrong,
// and reports the pick a moment later.
#pragma once

#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace mirelune {

class GameSelectionMode;

class SelectionModeOption final : public Component {
 public:
  static constexpr float OpenScaleX = 0.16f;
  static constexpr float CoverSeconds = 0.2f;
  static constexpr float CorrectReportDelay = 0.2f;
  static constexpr float WrongReportDelay = 1;
  static constexpr const char* ClickRectName = "ClickRect";

  // Set by the template.
  Wired<Image> closeImg{"closeImg"};  // The cover; none for a place that is always open.
  Wired<Button> button{"button"};

  // Set by the area.
  Template WrongPrefab;
  Template CorrectPrefab;
  bool IsTheAnswer = false;
  bool IsBlocked = false;
  Ref<GameSelectionMode> gameSelectionMode;  // Nothing sets or reads it.

  void OnClick();
  void PlayOpenAnim(Action onComplete);
  void PlayCloseAnim(Action onComplete);
  void PlayCorrectAnim();
  void PlayWrongAnim();
  void Open(Action onComplete) { PlayOpenAnim(std::move(onComplete)); }
  void Close(Action onComplete) { PlayCloseAnim(std::move(onComplete)); }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void MoveCover(float scaleX, Action onComplete);
};

}  // namespace mirelune
