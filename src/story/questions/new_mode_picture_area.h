// The picture of a memory question: a story picture shown first, then the question picture on
// which one tap on a choice decides the play. It also zooms its story picture for a hint.
#pragma once

#include <vector>

#include "catalog/questions/new_mode_game_session.h"
#include "catalog/questions/new_mode_level_info.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "story/questions/level_area.h"

namespace mirelune {

class HintMagnifier;

class NewModePictureArea final : public LevelArea, public ClickHandler {
 public:
  static constexpr float TapSlop = 20;  // Screen pixels between press and release.
  static constexpr float StoryFadeSeconds = 1;
  static constexpr float ReadyGoSeconds = 3;
  static constexpr float QuestionFadeSeconds = 1;
  static constexpr const char* ReadyGoPath = "Prefabs/ReadyGo/ReadyGo";

  // Set by the template.
  Ref<Node> storyTransform;
  Ref<Node> answerTransform;
  Template correctMarkPrefab;
  Template wrongMarkPrefab;
  Template magnifyingGuidePrefab;

  // The play.
  std::vector<NewModePictureAnswer>* answers = nullptr;
  int answerOrder = 0;
  float zoomSpeed = 0.001f;
  float scale = 1;
  bool blocksClick = false;
  Ref<HintMagnifier> hintMagnifier;
  bool isSelfClicked = false;
  bool gameOver = false;
  Ref<Tween> storySeq;
  Ref<Node> readyGo;  // The overlay between the two pictures, while it shows.

  void SetAnswers(int levelId, std::vector<NewModePictureAnswer>* list, int answer);
  void SwitchToQuestion();
  void BlockClick(bool isBlock) { blocksClick = isBlock; }

  void OnPointerClick(const PointerEvent& eventData) override;
  NewModeMatchResult MatchAnswer(Vec2 position);
  void OnAnswerMatched(int matchedOrder);

  HintMagnifier* ShowHint(Vec2 hintPosition);
  void HideHintMagnifier();
  Vec2 ZoomIn(Vec2 position);
  void ZoomOut();
  void HandleImagePivotChange(Vec2 pivot);
  void HandleImageScaleChange(float value);
  void HandleImageAnchorChange(Vec2 anchorPos);
  void LimitToBoundary();
  Vec2 AdjustImageAnchorPosition(Vec2 targetPos, float targetScale, Vec2 pivot) const;
  static void SetPivot(Node* rectTransform, Vec2 pivot);
  // A burst of sparks under `parentTransform`.
  static void AddEffects(Node& parentTransform);

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace mirelune
