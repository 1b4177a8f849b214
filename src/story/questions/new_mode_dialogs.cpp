/*
 * Runs the three dialogs around a question level and decides where the player goes from each. The
 * result dialog reveals its buttons in steps that depend on a win, a first failure or a later one,
 * and its exits either replay the level or record it and return to the chapters. It also hands its
 * level and answer template to the answer dialog, which turns pages and texts together. The
 * first-failure flag in Reg links one play to the next: a retry after a loss clears it and leaving
 * the level sets it again.
 */
#include "story/questions/new_mode_dialogs.h"

#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "engine/data/log.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/custom_util.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"

namespace mirelune {
namespace {

void Record(const std::string& event) { FirebaseAnalyticsUtil::recordUserBehavior(event); }

void SetShown(AnimatedButton* button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// Tap handling is separate from opacity: a group at alpha 0 needs this switch as well to keep an
// unseen button from being pressed.
void TakesTaps(AnimatedButton& button, bool takes) {
  if (FadeGroup* group = button.Owner().Need<FadeGroup>()) group->takesHits = takes;
}

}  // namespace

// The result.

void NewModeResultDialog::Show() {
  Dialog<>::Show();
  // These buttons wait for PlayFadeAndScaleAnim to make them visible and tappable. topRetryBtn is
  // not in the list, because no animation brings it in: it is usable as soon as ShowWinUI shows
  // it.
  for (AnimatedButton* button :
       {retryBtn.Get(), continueBtn.Get(), answerBtn.Get(), cancleBtn.Get(), largeRetryBtn.Get()}) {
    if (!button) continue;
    CustomUtil::SetGroupAlpha(button->Owner(), 0);
    TakesTaps(*button, false);
  }
  const Vec2 screen = Camera::Main().ScreenPixels();
  // Matches only screens of exactly 3:4, such as 1536 by 2048 pixels, which gives 0.75 without
  // rounding.
  if (Node* sheet = panel; sheet && screen.x / screen.y == 0.75f) {
    sheet->anchoredPosition = {sheet->anchoredPosition.x, TallScreenPanelY};
    sheet->scale = {TallScreenPanelScale, TallScreenPanelScale};
  }
  // Both are taken before the buttons appear, as OnAnswerClick passes them on to the answer
  // dialog.
  levelInfo = dialogContext.LevelInfo;
  answerTemplate = StoryAssetsManager::GetAnswerPrefab(levelInfo.Id);
  if (IsWin()) {
    ShowWinUI();
    Record("Kp7_level_win_show");
  } else {
    ShowFailUI();
    Record("Kp7_level_fail_show");
  }
}

void NewModeResultDialog::ShowWinUI() {
  SetShown(answerBtn, true);
  SetShown(continueBtn, true);
  SetShown(topRetryBtn, true);
  SetShown(retryBtn, false);
  SetShown(largeRetryBtn, false);
  SetShown(cancleBtn, false);
  if (Text* title = titleText) title->text = "CORRECT ANSWER";
  if (Image* picture = panelImage) picture->sprite = correctPanelSprite;
  ShowMessageAnim();
}

// A first failure offers only a large retry and the way out, with no message and no answer. Later
// failures add the answer button, and their buttons wait until the message has been typed.
void NewModeResultDialog::ShowFailUI() {
  Log("ShowFailUI IsFirstFailure:{}", dialogContext.IsFirstFailure ? "True" : "False");
  if (Text* title = titleText) title->text = "WRONG ANSWER";
  SetShown(continueBtn, false);
  SetShown(topRetryBtn, false);
  SetShown(cancleBtn, true);
  if (Image* picture = panelImage) picture->sprite = wrongPanelSprite;
  Node* message = messageContainer ? &messageContainer->Owner() : nullptr;
  if (dialogContext.IsFirstFailure) {
    SetShown(largeRetryBtn, true);
    SetShown(answerBtn, false);
    SetShown(retryBtn, false);
    SetShown(message, false);
    // The buttons start from here because this branch skips ShowMessageAnim, which would otherwise
    // bring them in. With the default btnDelay they take taps after 0.6 + 0.5 = 1.1 seconds.
    PlayFadeAndScaleAnim(largeRetryBtn, btnDelay);
    PlayFadeAndScaleAnim(cancleBtn, btnDelay);
    return;
  }
  SetShown(largeRetryBtn, false);
  SetShown(answerBtn, true);
  SetShown(retryBtn, true);
  SetShown(message, true);
  ShowMessageAnim();
}

// Types the message over MessageSeconds and then reveals the buttons. Without a message label they
// come at once, or they would stay invisible and without taps.
void NewModeResultDialog::ShowMessageAnim() {
  Text* message = messageText;
  if (!message) {
    ShowButtomAnim();
    return;
  }
  message->text.clear();
  DoText(*message, Message, MessageSeconds).OnComplete(Guard([this] { ShowButtomAnim(); }));
}

// Does nothing on a first failure, whose buttons ShowFailUI animates itself.
void NewModeResultDialog::ShowButtomAnim() {
  if (IsWin()) {
    PlayFadeAndScaleAnim(answerBtn, 0);
    PlayFadeAndScaleAnim(continueBtn, 0);
  } else if (!dialogContext.IsFirstFailure) {
    PlayFadeAndScaleAnim(retryBtn, 0);
    PlayFadeAndScaleAnim(answerBtn, 0);
    PlayFadeAndScaleAnim(cancleBtn, 0);
  }
}

// A button takes taps once it has come into view, never while it is still invisible.
void NewModeResultDialog::PlayFadeAndScaleAnim(AnimatedButton* button, float delay) {
  if (!button) return;
  Node& node = button->Owner();
  node.scale = {0, 0};
  Sequence& appear = NewSequence(node);
  appear.SetRealtime();
  // Fade and growth are inserted at the same delay, so they run side by side instead of one after
  // the other.
  if (Tween* fade = CustomUtil::DoGroupFade(node, 1, ButtonSeconds)) appear.Insert(delay, *fade);
  appear.Insert(delay, DoScale(node, 1, ButtonSeconds));
  // The callback holds a Ref and tests it, as the button may be gone by the time the animation
  // ends.
  Ref<AnimatedButton> shown = button;
  appear.OnComplete([shown] {
    if (shown) TakesTaps(*shown, true);
  });
}

void NewModeResultDialog::OnContinueClicked() {
  OnNextLevel();
  Record("Kp7_level_win_continue");
}

void NewModeResultDialog::OnBackBtnClicked() {
  OnNextLevel();
  Record(IsWin() ? "Kp7_level_win_back" : "Kp7_level_fail_back");
}

void NewModeResultDialog::OnGiveupBtnClicked() {
  OnNextLevel();
  Record("Kp7_level_fail_giveup");
}

void NewModeResultDialog::OnTopRetryBtnClicked() {
  OnRetry();
  Record("Kp7_level_win_retry");
}

void NewModeResultDialog::OnRertyBtnClicked() {
  OnRetry();
  Record("Kp7_level_fail_retry");
}

// The result stays open underneath, so its retry and continue buttons are still there after the
// answer is closed.
void NewModeResultDialog::OnAnswerClick() {
  SoundManager::ClickSound();
  DialogUtil::ShowDialogWithContext("NewModeAnswerDialog",
                                    NewModeAnswerDialogContext(levelInfo, answerTemplate));
  Record(IsWin() ? "Kp7_level_win_answer" : "Kp7_level_fail_answer");
}

bool NewModeResultDialog::HandleBackEvent() {
  OnNextLevel();
  return true;
}

// Every way out except a retry ends here, and the level is recorded after a loss too. Setting the
// flag to true makes the next level's first loss count as a first failure again.
void NewModeResultDialog::OnNextLevel() {
  SoundManager::ClickSound();
  SceneNavigator::GotoChapterList(true);
  Reg::Current().isNewModePlayFirstFail = true;
  LevelManager::Instance().RecordNewModeLevel();
  Close();
}

void NewModeResultDialog::OnRetry() {
  SoundManager::ClickSound();
  SceneNavigator::GotoHiddenLevel();
  // Cleared only after a loss, so losing the replay offers the answer. A replay after a win leaves
  // the flag as it was.
  if (!IsWin()) Reg::Current().isNewModePlayFirstFail = false;
}

// The answer.

void AnswerController::OnStart() {
  if (answers.empty()) return;
  for (Node* page : answers) {
    if (page) page->SetActive(false);
  }
  if (Node* first = answers.front()) first->SetActive(true);
  startIndex = 0;
}

// Wraps after the last page: with three pages, startIndex goes 0, 1, 2, 0. A single page returns
// false, which also keeps OnNextClick from changing the text.
bool AnswerController::nextAnswer() {
  if (answers.size() <= 1) return false;
  if (Node* shown = answers[startIndex]) shown->SetActive(false);
  startIndex = (startIndex + 1) % static_cast<int>(answers.size());
  if (Node* next = answers[startIndex]) next->SetActive(true);
  return true;
}

void NewModeAnswerDialog::Show() {
  Dialog<>::Show();
  if (Node* container = answerContainer; container && dialogContext.AnswerTemplate) {
    Node& copy = Instantiate(*dialogContext.AnswerTemplate, *container);
    answerController = copy.NeedInChildren<AnswerController>();
  }
  startIndex = 0;
  SetAnswerText();
}

// A level without answer texts hides both answer nodes and the next button, and leaves the text
// label untouched.
void NewModeAnswerDialog::SetAnswerText() {
  const std::vector<std::string>& texts = dialogContext.LevelInfo.AnswerText;
  const bool shown = !texts.empty() && startIndex < static_cast<int>(texts.size());
  SetShown(answerButton.Get(), shown);
  SetShown(answerButton_2.Get(), shown);
  SetShown(nextBtn, shown);
  if (Text* text = answerText; text && shown) text->text = texts[startIndex];
}

void NewModeAnswerDialog::OnNextClick() {
  AnswerController* pages = answerController;
  if (!pages || !pages->nextAnswer()) return;
  const int count = static_cast<int>(dialogContext.LevelInfo.AnswerText.size());
  // Texts wrap by their own count, not by the number of pages. With three pages and two texts, the
  // third tap shows page 0 with text 1. The test for zero avoids a remainder by zero.
  startIndex = count > 0 ? (startIndex + 1) % count : 0;
  SetAnswerText();
}

void NewModeAnswerDialog::OnCloseClick() { Close(); }

bool NewModeAnswerDialog::HandleBackEvent() {
  Close();
  return true;
}

// The reminder.

void NewModeReminderDialog::Show() {
  Dialog<>::Show();
  const NewModeLevelInfo& level = dialogContext.LevelInfo;
  if (Text* title = titleText) title->text = level.Question.value_or("");
  if (RawImage* picture = rawImage) {
    // A RawImage draws a texture, so only the texture is taken from the sprite.
    const Sprite question = StoryAssetsManager::GetQuestionPicture(level.Id);
    picture->texture = question.texture;
  }
  ShowMaskAnim();
  Record("Kp7_level_reminder_show");
}

// Brings the mask down like a stamp, from three times its size and transparent to normal size and
// opaque.
void NewModeReminderDialog::ShowMaskAnim() {
  Image* mask = hiddenLevelMask;
  if (!mask) return;
  Node& node = mask->Owner();
  // Alpha and scale are set before the node is activated, so the mask is not seen at full strength
  // first.
  mask->color.a = 0;
  node.scale = {MaskStartScale, MaskStartScale};
  node.SetActive(true);
  Sequence& sequence = NewSequence(node);
  sequence.AppendInterval(MaskInterval);
  // Insert counts from the start of the sequence, so the interval before it does not postpone the
  // mask. Fade and scale span 0.3 to 1.3 seconds, which makes the whole sequence 1.3 seconds long.
  sequence.Insert(MaskDelay, DoFade(*mask, 1, MaskSeconds));
  sequence.Insert(MaskDelay, DoScale(node, 1, MaskSeconds));
  sequence.SetEase(Ease::InCirc);
  sequence.SetRealtime();
  tweener = sequence;
}

void NewModeReminderDialog::OnPlayClicked() {
  SceneNavigator::GotoHiddenLevel();
  Close();
  Record("Kp7_level_reminder_play");
}

// Declining records the level just as leaving a result does, while OnPlayClicked records nothing
// before the play.
void NewModeReminderDialog::OnCancleClicked() {
  LevelManager::Instance().RecordNewModeLevel();
  SceneNavigator::GotoChapterList(true);
  Close();
  Record("Kp7_level_reminder_close");
}

}  // namespace mirelune
