// The picture of a find question with the items to find: each find is marked, a tap beside them
// leaves a wrong mark and costs nothing, and the last find wins the play.
#pragma once

#include <vector>

#include "catalog/questions/new_mode_game_session.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "play/pictures/picture_zoom.h"
#include "play/play_records.h"
#include "story/questions/level_area.h"

namespace mirelune {

class PictureFindArea final : public LevelArea, public ClickHandler, public ZoomablePicture {
 public:
  static constexpr float TapSlop = 20;  // Screen pixels between press and release.

  // Set by the template.
  Wired<Node> rawImage{"rawImage"};
  Template correctMarkPrefab;
  Template wrongMarkPrefab;

  // The play.
  std::vector<NewModePictureAnswer>* answers = nullptr;
  bool blocksClick = false;
  bool isSelfClicked = false;

  void SetAnswers(int levelId, std::vector<NewModePictureAnswer>* list);
  void BlockClick(bool isBlock) { blocksClick = isBlock; }

  void OnPointerClick(const PointerEvent& eventData) override;
  MatchResult MatchAnswer(Vec2 position);
  void CheckIfWin();
  void OnAnswerMatched(int answerOrder);

 private:
  void OnStart() override;
  void OnDestroy() override;
  Node* ZoomedNode() const override { return rawImage; }
};

}  // namespace mirelune
