// The editor's small dialogs: the limit of five differences, the confirmation before a level is
// sent, the question before work is left behind, and the result of the upload.
#pragma once

#include <optional>
#include <string>

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class Text;

// Shown when a sixth difference is asked for; one at a time.
class UpperLimitDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "UpperLimitDialog";

  Wired<AnimatedButton> closeBtn{"closeBtn"};
  Wired<AnimatedButton> okBtn{"okBtn"};

  static void ShowDialog();
  static bool IsShowing();
  void Close() override;
  using Dialog<>::Close;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

// Asks before a level is sent; its send button runs the stored action.
class AffirmSendDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "AffirmSendDialog";

  Wired<AnimatedButton> sendBtn{"sendBtn"};
  Wired<AnimatedButton> closeBtn{"closeBtn"};
  Wired<AnimatedButton> cancelBtn{"cancelBtn"};

  static void ShowDialog(Action onCompleted);
  void OnSendClick();
  void OnCloseClick() { Close(); }
  void OnCancelClick() { Close(); }

 protected:
  void OnStart() override;
};

// Asks before the editor is left with a photo or a mark in it: leaving drops them.
class LeaveEditorDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "LeaveEditorDialog";

  Wired<AnimatedButton> leaveBtn{"leaveBtn"};
  Wired<AnimatedButton> stayBtn{"stayBtn"};
  Wired<AnimatedButton> closeBtn{"closeBtn"};

  // `leave` is the way out once the player has agreed; the hub when none is given.
  static void ShowDialog(Action leave = nullptr);
  // Takes the way out once the dialog has closed.
  void OnLeaveClick();

 protected:
  void OnStart() override;
};

struct UploadResultDialogContext : DialogContext {
  std::optional<std::string> LevelId;   // The new level's id after a success.
  std::optional<std::string> ErrorMsg;  // Why the upload failed.
  Action OnRetry;                       // The whole save again, after a failure.
};

// Tells how the upload went: the new id with Share after a success, the message with Retry after
// a failure.
class UploadResultDialog final : public Dialog<UploadResultDialogContext> {
 public:
  static constexpr const char* TemplateName = "UploadResultDialog";

  Wired<AnimatedButton> btnPlay{"btnPlay"};
  Wired<AnimatedButton> btnShare{"btnShare"};
  Wired<AnimatedButton> btnRetry{"btnRetry"};
  Wired<Text> txtLevelId{"txtLevelId"};
  Wired<Text> txtMessage{"txtMessage"};
  Wired<Node> successGroup{"successGroup"};  // What only a success shows.
  Wired<Node> failureGroup{"failureGroup"};  // What only a failure shows.

  static void ShowResult(std::optional<std::string> levelId, std::optional<std::string> error,
                         Action onRetry);
  void Show() override;
  using Dialog<>::Show;
  // The back key is the close button: a success ends the editor, so that an uploaded level is
  // never left behind to be sent again; a failure leaves the player in the editor.
  bool HandleBackEvent() override;
  void OnShareClick();
  void OnCloseClick();
  void OnRetryClick();
};

}  // namespace mirelune
