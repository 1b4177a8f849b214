// The dialogs around one play of a story question: the result with its ways on, the answer told
// page by page, and the reminder that offers a question level before it is played.
#pragma once

#include <string>
#include <vector>

#include "catalog/questions/new_mode_level_info.h"
#include "engine/draw/sprite.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

struct NewModeResultDialogContext : DialogContext {
  NewModeResultDialogContext() = default;
  NewModeResultDialogContext(NewModeLevelInfo levelInfo, bool isWin, bool isFirstFailure)
      : LevelInfo(std::move(levelInfo)), IsWin(isWin), IsFirstFailure(isFirstFailure) {}

  NewModeLevelInfo LevelInfo;
  bool IsWin = false;
  bool IsFirstFailure = false;
};

class NewModeResultDialog final : public Dialog<NewModeResultDialogContext> {
 public:
  static constexpr const char* Message = "Next Hiddent Level in next chapter";
  static constexpr float MessageSeconds = 2.5f;
  static constexpr float ButtonSeconds = 0.5f;
  static constexpr float TallScreenPanelY = 180;
  static constexpr float TallScreenPanelScale = 0.9f;

  // Set by the template.
  Wired<AnimatedButton> topRetryBtn{"topRetryBtn"}, retryBtn{"retryBtn"},
      largeRetryBtn{"largeRetryBtn"}, continueBtn{"continueBtn"}, answerBtn{"answerBtn"},
      cancleBtn{"cancleBtn"};
  Wired<Text> titleText{"titleText"};
  Wired<Text> messageText{"messageText"};
  Wired<Image> messageContainer{"messageContainer"};
  Wired<Image> panelImage{"panelImage"};
  Sprite correctPanelSprite, wrongPanelSprite;
  float btnDelay = 0.6f;

  // Taken when shown.
  NewModeLevelInfo levelInfo;
  const Template* answerTemplate = nullptr;

  using Dialog<>::Show;
  void Show() override;
  bool HandleBackEvent() override;

  void ShowWinUI();
  void ShowFailUI();
  void ShowMessageAnim();
  void ShowButtomAnim();
  void PlayFadeAndScaleAnim(AnimatedButton* button, float delay);
  void OnContinueClicked();
  void OnBackBtnClicked();
  void OnGiveupBtnClicked();
  void OnTopRetryBtnClicked();
  void OnRertyBtnClicked();
  void OnAnswerClick();
  void OnNextLevel();
  void OnRetry();

 private:
  bool IsWin() const { return dialogContext.IsWin; }
};

struct NewModeAnswerDialogContext : DialogContext {
  NewModeAnswerDialogContext() = default;
  NewModeAnswerDialogContext(NewModeLevelInfo levelInfo, const Template* answerTemplate)
      : LevelInfo(std::move(levelInfo)), AnswerTemplate(answerTemplate) {}

  NewModeLevelInfo LevelInfo;
  const Template* AnswerTemplate = nullptr;  // None for a level without answer pages.
};

// The answer pages of a level's answer template, one shown at a time.
class AnswerController : public Component {
 public:
  WiredList<Node> answers{"answers"};  // Set by the template, in order.
  int startIndex = 0;

  // False when there is no other page to turn to.
  bool nextAnswer();

 protected:
  void OnStart() override;
};

// The same pages under the other name that answer templates may carry.
class NewModeAnswerController final : public AnswerController {};

class NewModeAnswerDialog final : public Dialog<NewModeAnswerDialogContext> {
 public:
  static constexpr float BackgroundAlpha = 0.6f;

  // Set by the template.
  Wired<Node> answerContainer{"answerContainer"};
  Wired<Node> answerButton{"answerButton"}, answerButton_2{"answerButton_2"};
  Wired<AnimatedButton> nextBtn{"nextBtn"};
  Wired<Text> answerText{"answerText"};

  Ref<AnswerController> answerController;
  int startIndex = 0;

  using Dialog<>::Show;
  void Show() override;
  bool HandleBackEvent() override;
  float GetBackgroundAlpha() override { return BackgroundAlpha; }

  void SetAnswerText();
  void OnNextClick();
  void OnCloseClick();
};

struct NewModeReminderDialogContext : DialogContext {
  NewModeReminderDialogContext() = default;
  explicit NewModeReminderDialogContext(NewModeLevelInfo levelInfo)
      : LevelInfo(std::move(levelInfo)) {}

  NewModeLevelInfo LevelInfo;
};

class NewModeReminderDialog final : public Dialog<NewModeReminderDialogContext> {
 public:
  static constexpr float BackgroundAlpha = 0.6f;
  static constexpr float MaskStartScale = 3;
  static constexpr float MaskInterval = 1;
  static constexpr float MaskDelay = 0.3f;
  static constexpr float MaskSeconds = 1;

  // Set by the template.
  Wired<Text> titleText{"titleText"};
  Wired<RawImage> rawImage{"rawImage"};
  Wired<Image> hiddenLevelMask{"hiddenLevelMask"};

  Ref<Tween> tweener;

  using Dialog<>::Show;
  void Show() override;
  float GetBackgroundAlpha() override { return BackgroundAlpha; }

  void ShowMaskAnim();
  void OnPlayClicked();
  void OnCancleClicked();
};

}  // namespace mirelune
