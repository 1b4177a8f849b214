// The score mode's level screen: the story level played without a race against the clock, where
// every find fills the star bar, the Done button ends the play from the first find on, finding
// everything ends it by itself and the third wrong tap fails it.
#pragma once

#include <memory>

#include "catalog/progress/chapter_progress_manager.h"
#include "engine/draw/sprite.h"
#include "play/game_controller.h"

namespace mirelune {

class AnimatedButton;
class CollectStarProBar;
class FlexibleBottomBar;
class FlexibleGuideController;
class Image;

class FlexibleGameController final : public GameController {
 public:
  static constexpr int totalPage = 4;
  static constexpr int AllowedWrongTaps = 2;
  static constexpr float AllFoundDelay = 2;
  // The level clock runs far longer than any play, so that it never warns and never runs out.
  static constexpr float UnseenClockSeconds = 24 * 60 * 60;

  // Set by the scene.
  Wired<AnimatedButton> doneBtn{"doneBtn"};
  Wired<Image> doneBtnImage{"doneBtnImage"};
  Wired<CollectStarProBar> collectStarProBar{"collectStarProBar"};
  Wired<FlexibleBottomBar> flexibleBottomBar{"flexibleBottomBar"};
  Wired<FlexibleGuideController> guideController{"guideController"};
  Sprite lightBtnSprite;

  Sprite doneBtnSprite;
  std::shared_ptr<LevelRecorder> levelRecorder;
  int page = 0;
  float collectClueTime = 0;
  bool isDone = false;

  void OnMatchedEvent(int answerOrder) override;
  void OnMatchedPositionEvent(const AnswerPosition& answerPosition) override;
  void OnWrongEvent() override;
  void SetupBottomBar() override;
  bool CheckLastAnswer() const override;
  void OnWin() override { OnWin(0); }
  void OnWin(float delayTime);
  void UpdateUserData() override;
  void ShowWinDialog(bool isFirstPass, bool isChapterEnd) override;
  void ShowAutoHint() override {}

  void OnDoneClickEvent();
  void OnDone() { Done(AllFoundDelay); }
  void Done(float delay);
  void DoneGame();
  void OverLock();

  // The picture-after-picture variant, which no screen offers.
  void ChallengeModeDoneClick();
  void ChangeNextPicture();
  void OnDoneGame();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetDoneButton(bool usable, const Sprite& look);
};

}  // namespace mirelune
