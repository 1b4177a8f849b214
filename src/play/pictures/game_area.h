// The two pictures of a level, one above the other: it builds them for a play, blocks and frees
// their taps, carries the hint display and the first level's guide, and starts mission effects.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "play/pictures/picture_area.h"

namespace mirelune {

class GameSession;
class PuzzleMode;
class SpecialLevelController;

class GameArea : public Component {
 public:
  Wired<Node> upContainer{"upContainer"}, downContainer{"downContainer"};
  Template handGuidePrefab, pinchGuidePrefab;
  Wired<SpecialLevelController> specialLevelController{"specialLevelController"};
  // Builds a level's picture under its container from the level's template.
  std::function<PictureArea*(Node& container, const PictureTemplate& source, bool findSame)>
      pictureBuilder;

  Wired<PictureArea> upArea{"upArea"}, downArea{"downArea"};
  std::shared_ptr<GameSession> gameSession;

  // The first level's guide.
  std::vector<PictureAnswer*> guideHandPos;
  Ref<Node> upHandObject, downHandObject, pinchObject;
  int guideStep = -1;

  // The pending area hint.
  PictureAnswer* curHintAnswer = nullptr;
  int curHintAnswerOrder = -1;
  int curHintAnswerArea = 0;

  virtual void SetGameSession(std::shared_ptr<GameSession> session);
  void ChangeNextPicture(std::shared_ptr<GameSession> session);
  void StartGrayMode(MissionType missionType);
  bool TryPlaySpecialLevelEffect(MissionType missionType, Action onComplete,
                                 PuzzleMode* puzzleMode);
  void BlockClick(bool isBlock);
  void ResetPictureZoom();

  void ShowGuide(int step, PictureAnswer* matchedAnswer);
  void ShowHandGuide(PictureAnswer* answer);
  void ShowHandGuide(Vec2 anchoredPosition);
  void RemoveHandGuide();
  void ShowPinchGuide(PictureAnswer* answer);
  void RemovePinchGuide();
  void HandleImageScaleChange(float scale);

  virtual std::optional<AnswerPosition> ShowHint();
  void HideHint();
  void ShowAutoHint();
  Vec2 GetTargetPosition(Vec2 pos, Vec2 hintSize) const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnAnswerMatched(int answerOrder);
  PictureAnswer* GuideAnswer();
  PictureAnswer* FirstUnfound(int& place);
  PictureArea* Chosen() const;

  Ref<Tween> changeTween;
};

// The pair of a night level: both pictures are drawn behind the scan window's darkness.
class NightGameArea final : public GameArea {
 public:
  Ref<Node> scanChild;

  void SetGameSession(std::shared_ptr<GameSession> session) override;
};

}  // namespace mirelune
