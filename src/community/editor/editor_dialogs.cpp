#include "community/editor/editor_dialogs.h"

#include <utility>

#include "engine/core/services.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

struct EditorDialogState {
  bool limitShowing = false;
  Action onSend;
  Action onLeave;
};

EditorDialogState& State() { return PerRun<EditorDialogState>(); }

void Bind(const Ref<AnimatedButton>& button, Component& owner, Action action) {
  if (button) button->onClick.Add(owner, std::move(action));
}

}  // namespace

void UpperLimitDialog::ShowDialog() {
  if (State().limitShowing) return;
  State().limitShowing = true;
  if (!DialogUtil::ShowDialog(TemplateName)) State().limitShowing = false;
}

bool UpperLimitDialog::IsShowing() { return State().limitShowing; }

void UpperLimitDialog::OnStart() {
  Bind(closeBtn, *this, [this] { Close(); });
  Bind(okBtn, *this, [this] { Close(); });
}

void UpperLimitDialog::Close() {
  Dialog<>::Close(nullptr);
  State().limitShowing = false;
}

// A dialog that goes with its scene is never closed, and must not keep the next one away.
void UpperLimitDialog::OnDestroy() { State().limitShowing = false; }

void AffirmSendDialog::ShowDialog(Action onCompleted) {
  State().onSend = std::move(onCompleted);
  DialogUtil::ShowDialog(TemplateName);
}

void AffirmSendDialog::OnStart() {
  Bind(sendBtn, *this, [this] { OnSendClick(); });
  Bind(closeBtn, *this, [this] { OnCloseClick(); });
  Bind(cancelBtn, *this, [this] { OnCancelClick(); });
}

// The action runs before the dialog closes, so the busy dialog is up when it has gone.
void AffirmSendDialog::OnSendClick() {
  if (!State().onSend) return;
  Run(State().onSend);
  Close();
}

// One question at a time: asked again while it shows, it takes the latest way out.
void LeaveEditorDialog::ShowDialog(Action leave) {
  State().onLeave = std::move(leave);
  for (Dialog<>* dialog : Dialog<>::Stacked()) {
    if (dynamic_cast<LeaveEditorDialog*>(dialog) && !dialog->IsClosing()) return;
  }
  DialogUtil::ShowDialog(TemplateName);
}

void LeaveEditorDialog::OnStart() {
  Bind(leaveBtn, *this, [this] { OnLeaveClick(); });
  Bind(stayBtn, *this, [this] { Close(); });
  Bind(closeBtn, *this, [this] { Close(); });
}

void LeaveEditorDialog::OnLeaveClick() {
  Close([leave = std::exchange(State().onLeave, nullptr)] {
    if (leave) {
      leave();
    } else {
      SceneNavigator::GotoBattleMain();
    }
  });
}

void UploadResultDialog::ShowResult(std::optional<std::string> levelId,
                                    std::optional<std::string> error, Action onRetry) {
  UploadResultDialogContext context;
  context.LevelId = std::move(levelId);
  context.ErrorMsg = std::move(error);
  context.OnRetry = std::move(onRetry);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void UploadResultDialog::Show() {
  Dialog<>::Show();
  const bool failed = dialogContext.ErrorMsg.has_value();
  if (successGroup) successGroup->SetActive(!failed);
  if (failureGroup) failureGroup->SetActive(failed);
  if (txtLevelId) txtLevelId->text = dialogContext.LevelId.value_or("");
  if (txtMessage) txtMessage->text = dialogContext.ErrorMsg.value_or("");
  if (btnShare) btnShare->Owner().SetActive(!failed && dialogContext.LevelId.has_value());
  if (btnRetry) btnRetry->Owner().SetActive(failed && dialogContext.OnRetry != nullptr);
}

void UploadResultDialog::OnShareClick() {
  const std::optional<std::string> levelId = dialogContext.LevelId;
  Close([levelId] {
    if (levelId) PlatformUtils::ShareContent(*levelId);
    SceneNavigator::GotoBattleMain();
  });
}

bool UploadResultDialog::HandleBackEvent() {
  OnCloseClick();
  return true;
}

// After a failure the dialog goes and the editor stays, with the photos and marks it promised to
// keep; after a success the level is online and the editor has done its work.
void UploadResultDialog::OnCloseClick() {
  if (dialogContext.ErrorMsg) {
    Close();
    return;
  }
  Close([] { SceneNavigator::GotoBattleMain(); });
}

void UploadResultDialog::OnRetryClick() {
  Close([retry = dialogContext.OnRetry] { Run(retry); });
}

}  // namespace mirelune
