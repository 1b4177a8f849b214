// The picture of a memory question: a story picture shown first, then the question picture on
// which one tap on a choice decides the play. It also zooms its story picture for a hint.
#pragma once

#include <vector>

#include "catalog/questions/new_mode_game_session.h"
#include "catalog/questions/new_mode_level_info.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "play/pictures/picture_zoom.h"
#include "story/questions/level_area.h"

namespace mirelune {

class NewModePictureArea final : public LevelArea, public ClickHandler, public ZoomablePicture {
 public:
  static constexpr float TapSlop = 20;  // Screen pixels between press and release.
  static constexpr float StoryFadeSeconds = 1;
  static constexpr float ReadyGoSeconds = 3;
  static constexpr float QuestionFadeSeconds = 1;
  static constexpr const char* ReadyGoPath = "Prefabs/ReadyGo/ReadyGo";

  // Set by the template.
  Wired<Node> storyTransform{"storyTransform"};
  Wired<Node> answerTransform{"answerTransform"};
  Template correctMarkPrefab;
  Template wrongMarkPrefab;
  Template magnifyingGuidePrefab;

  // The play.
  std::vector<NewModePictureAnswer>* answers = nullptr;
  int answerOrder = 0;
  float zoomSpeed = 0.001f;
  bool blocksClick = false;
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

  // The story picture zooms, for a hint.
  Vec2 ZoomIn(Vec2 position);
  void ZoomOut();

 private:
  void OnStart() override;
  void OnDestroy() override;
  Node* ZoomedNode() const override { return storyTransform; }
};

}  // namespace mirelune
