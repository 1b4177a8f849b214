/*
 * Runs the editor scene's step line, send button and way out. OnStart connects the controller to
 * the step switch, the navigator's leave question, the marker events and the host's messages, and
 * OnDestroy clears the switch, the question and the marker events. Marker events change only the
 * look of the send button; whether a level may be sent is decided from the marker list when the
 * button is pressed.
 */
#include "community/editor/photo_editor_controller.h"

#include "community/editor/answer_build.h"
#include "community/editor/editor_dialogs.h"
#include "community/editor/photo_editor_game_area.h"
#include "engine/core/services.h"
#include "engine/platform/host.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

struct StepSwitch {
  std::function<void(int)> action;
};

}  // namespace

// Returned by reference, so that OnStart can set it and others can call it. It is empty outside
// the controller's life, and calling an empty std::function throws, so callers must test it first.
std::function<void(int)>& PhotoEditorController::setStepInfo() {
  return PerRun<StepSwitch>().action;
}

void PhotoEditorController::OnStart() {
  stepNums = {"STEP 1", "STEP 2"};
  stepInfos = {"CHOOSE PHOTO", "MARK THE DIFFERENCES"};
  // Comes after the texts are filled, since it reads them.
  SetStepInfo(0);
  if (sendBtn) {
    sendBtn->Owner().SetActive(false);
    // The button's look in the scene is remembered as the one RemoveAnswer goes back to.
    if (sendBtn->btnImg) sendStartSprite = sendBtn->btnImg->sprite;
    sendBtn->onClick.Add(*this, [this] { OnSendClick(); });
  }
  setStepInfo() = Guard([this](int index) { SetStepInfo(index); });
  SceneNavigator::Current().askBeforeLeaving = Guard([this](Action leave) {
    if (photoEditorGameArea && photoEditorGameArea->HoldsWork()) {
      LeaveEditorDialog::ShowDialog(std::move(leave));
    } else {
      // With nothing to lose, the way out is taken at once.
      Run(leave);
    }
  });
  GameEvents& events = GameEvents::Current();
  events.AnswerBuildEvent.Add(*this, &PhotoEditorController::ShowSendBtn);
  events.AnswerRemoveEvent.Add(*this, &PhotoEditorController::RemoveAnswer);
  HostMessages::Current().Listen(*this, ReceiverName, "OnCompressed",
                                 [this](const std::string& path) { OnCompressed(path); });
}

void PhotoEditorController::OnDestroy() {
  setStepInfo() = nullptr;
  SceneNavigator::Current().askBeforeLeaving = nullptr;
  GameEvents& events = GameEvents::Current();
  events.AnswerBuildEvent.Remove(*this);
  events.AnswerRemoveEvent.Remove(*this);
}

void PhotoEditorController::SetStepInfo(int index) {
  if (index < 0 || index >= 2) return;
  if (stepNum) stepNum->text = stepNums[index];
  if (stepInfo) stepInfo->text = stepInfos[index];
  // Step 0 does not hide the button again; once shown, it stays.
  if (index == 1 && sendBtn) sendBtn->Owner().SetActive(true);
}

void PhotoEditorController::SetSendLook(const Sprite& sprite) {
  if (!sendBtn || !sprite) return;
  sendBtn->commonSprite = sprite;
  if (sendBtn->btnImg) sendBtn->btnImg->sprite = sprite;
}

void PhotoEditorController::ShowSendBtn(Vec2) { SetSendLook(sendEnableSprite); }

// The layers may hear the removal before or after this does, so the pair being removed is not
// counted either way.
void PhotoEditorController::RemoveAnswer(int i) {
  if (!answerBuild) return;
  for (const AnswerItem& item : answerBuild->getAnswers()) {
    // Any other marker keeps the button enabled. Removing 2 from {1, 2} stops at 1, while {2} or
    // an already empty list falls through to the starting look.
    if (item.id != i) return;
  }
  SetSendLook(sendStartSprite);
}

void PhotoEditorController::OnSendClick() {
  // The look is only a sprite and does not hold back a press, so the list is checked here.
  if (!answerBuild || answerBuild->getAnswers().empty()) {
    GeneralDialog::ShowDialog(NothingMarked);
    return;
  }
  AffirmSendDialog::ShowDialog(photoEditorGameArea
                                   ? photoEditorGameArea->Guard([area = photoEditorGameArea] {
                                       if (area) area->Save();
                                     })
                                   : Action());
}

void PhotoEditorController::OnBackClick() { Leave(); }

bool PhotoEditorController::HandleBackEvent() {
  Leave();
  return true;
}

// Leaving drops what the player has made, so the player is asked first when there is any.
void PhotoEditorController::Leave() {
  SceneNavigator::LeaveFor([] { SceneNavigator::GotoBattleMain(); });
}

void PhotoEditorController::OnCompressed(const std::string& path) {
  GameEvents::Current().ImageCompressedEvent.Raise(path);
}

}  // namespace mirelune
