// The picture of a find question with the items to find: each find is marked, a tap beside them
// leaves a wrong mark and costs nothing, and the last find wins the play.
#pragma once

#include <vector>

#include "catalog/questions/new_mode_game_session.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "play/play_records.h"
#include "story/questions/level_area.h"

namespace mirelune {

class HintMagnifier;

class PictureFindArea final : public LevelArea, public ClickHandler {
 public:
  static constexpr float TapSlop = 20;  // Screen pixels between press and release.

  // Set by the template.
  Ref<Node> rawImage;
  Template correctMarkPrefab;
  Template wrongMarkPrefab;

  // The play.
  std::vector<NewModePictureAnswer>* answers = nullptr;
  float scale = 1;
  bool blocksClick = false;
  Ref<HintMagnifier> hintMagnifier;
  bool isSelfClicked = false;

  void SetAnswers(int levelId, std::vector<NewModePictureAnswer>* list);
  void BlockClick(bool isBlock) { blocksClick = isBlock; }

  void OnPointerClick(const PointerEvent& eventData) override;
  MatchResult MatchAnswer(Vec2 position);
  void CheckIfWin();
  void OnAnswerMatched(int answerOrder);

  HintMagnifier* ShowHint(Vec2 hintPosition);
  void HideHintMagnifier();
  void HandleImagePivotChange(Vec2 pivot);
  void HandleImageScaleChange(float value);
  void HandleImageAnchorChange(Vec2 anchorPos);
  void LimitToBoundary();
  Vec2 AdjustImageAnchorPosition(Vec2 targetPos, float targetScale, Vec2 pivot) const;
  static void SetPivot(Node* rectTransform, Vec2 pivot);
  static void AddEffects(Node& parentTransform);

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace mirelune
