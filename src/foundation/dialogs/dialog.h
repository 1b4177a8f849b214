// A modal window: shown over the scene with a dimmed background and a panel that slides up, kept
// on the run's one stack of open dialogs while shown, and closed once with the reverse slide.
// `Dialog<>` is the base of every dialog; `Dialog<Context>` adds a typed input.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Button;
class Image;
class DialogLinkButton;

// The input of a dialog. `From` may name where it was opened from; nothing reads it.
struct DialogContext {
  std::string From;
};

template <class Context = void>
class Dialog;

template <>
class Dialog<void> : public Component {
 public:
  static constexpr float DefaultBackgroundAlpha = 0.86f;
  static constexpr float FadeSeconds = 0.6f;
  static constexpr float SlideUpSeconds = 0.5f;
  static constexpr float SlideDownSeconds = 0.36f;
  static constexpr float SlideMargin = 200;

  Wired<Image> background{"background"};  // The full-screen dimming picture.
  Wired<Node> panel{"panel"};             // The window that slides.
  float panelScale = 1;  // The panel's own scale; a layout that fits it to the screen keeps it.
  bool IsWithAnim = true;
  Ref<DialogLinkButton> dialogLinkButton;
  float moveHeight = 0;  // The slide distance, worked out on first need and kept.
  // Its template's name under "Dialogs/", set by DialogUtil.
  std::string templateName;

  virtual bool ShouldPauseGame() { return false; }
  // Most dialogs override this to call the base and then fill their views from their input.
  // A dialog that overrides it and still wants the forms below writes `using Dialog<>::Show;`.
  virtual void Show() { Show(nullptr); }
  void Show(Action onComplete, float delay = 0);
  // The back key and most close buttons come here.
  virtual void Close() { Close(nullptr); }
  // Pops the stack down to this dialog and slides it away; then runs `onComplete` and destroys
  // the dialog. A dialog closes once: a second call while it closes does nothing, and its
  // controls take no taps from the moment it starts to close.
  void Close(Action onComplete);
  // True when the dialog has handled the back key itself and stays.
  virtual bool HandleBackEvent() { return false; }
  virtual float GetBackgroundAlpha() { return DefaultBackgroundAlpha; }

  // The slide-down alone, without popping or destroying.
  void PlayCloseAnim(Action onComplete);
  void BindLinkButton(DialogLinkButton& button) { dialogLinkButton = button; }
  float CalculateMoveHeight();
  bool IsClosing() const { return closing; }

  // The back key: the top live dialog handles it or is closed. False when no dialog is open.
  static bool TryCloseDialog();
  // Whether a dialog is still sliding away. It takes no taps meanwhile, and the screen beneath
  // takes no back key: the key that closed it, pressed twice, leaves the screen as it was.
  static bool IsAnyLeaving();
  static bool GamePausedByDialog();
  // Whether the stack holds any entry, live or not.
  static bool HasDialogShowing();
  // Empties the stack without closing anything.
  static void ClearAllDialogs();
  // The top live dialog, or none.
  static Dialog* Top();
  // The live dialogs on the stack, bottom to top.
  static std::vector<Dialog*> Stacked();

 protected:
  // A dialog that overrides this calls it first.
  void OnCreate() override;

 private:
  void SlideUp(Action onComplete);
  Tween& SlideDown();
  void ShowLinkButton(bool pressed);

  Ref<Tween> showing;
  bool closing = false;
};

template <class Context>
class Dialog : public Dialog<> {
 public:
  Context dialogContext{};

  void SetContext(Context context) { dialogContext = std::move(context); }
  void ShowWithContext(Context context) {
    SetContext(std::move(context));
    Show();
  }
};

// A button bound to a dialog: it shows its pressed picture while the dialog is up.
class DialogLinkButton final : public Component {
 public:
  Ref<Image> btnBg;
  Wired<Button> button{"button"};
  Sprite normalSprite;
  Sprite pressedSprite;  // Set by the template when the button has a pressed picture.
  bool isAvailable = false;

  void ChangeBtnBg(bool pressed);

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
