// The older puzzle dialogs, built beside the clue mini-games: a picture of rotating tiles, and a
// dialog of tabbed pages that holds a locked phone. Each shows its completion picture when solved
// and then closes itself; they store nothing and keep the back key from closing them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

struct PuzzleDialogContext : DialogContext {
  Action onClose;  // May be empty.
};

class PuzzleDialog : public Dialog<PuzzleDialogContext> {
 public:
  static constexpr float CompleteDelay = 0.5f;
  static constexpr float CompleteStartScale = 1.5f;
  static constexpr float CompleteSeconds = 0.35f;
  static constexpr float CompleteStays = 1.2f;

  Wired<Image> completeImage{"completeImage"};  // Set by the template.

  void ShowComplete();
  using Dialog<>::Close;
  void Close() override;
  bool HandleBackEvent() override { return true; }
};

// One tile of the rotating picture; it turns a quarter at a press.
class PuzzlePiece final : public Component, public PressHandler {
 public:
  static constexpr float TurnSeconds = 0.25f;

  Wired<Image> image{"image"};  // Set by the template.
  int rotation = 0;             // Degrees anticlockwise: 0, 90, 180 or 270.
  bool isAnimating = false;
  Action onPieceCorrect;

  bool IsCorrect() const { return rotation == 0; }
  void Setup(const Sprite& picture, int startRotation, Action onCorrect);
  void OnPointerDown(const PointerEvent& eventData) override;
  void Rotate(int newRotation);
};

class Puzzle001Dialog final : public PuzzleDialog {
 public:
  // Set by the template.
  Wired<Node> boardTransform{"boardTransform"};
  Template piecePrefab;
  std::vector<Sprite> pieceSprites;  // The picture's tiles, in template order.

  std::vector<Ref<PuzzlePiece>> puzzlePieces;

  using Dialog<>::Show;
  void Show() override;
  void OnPieceCorrect();
};

// Tells its listeners when the puzzle of a page has been solved.
class PuzzleCompleteTrigger final : public Component {
 public:
  void RegisterCompleteCallback(const Object& owner, Action action) {
    completeAction.Add(owner, std::move(action));
  }
  void UnregisterCompleteCallback(const Object& owner) { completeAction.Remove(owner); }
  void NotifyComplete() { completeAction.Raise(); }

 private:
  Event<> completeAction;
};

class Puzzle002Dialog final : public PuzzleDialog {
 public:
  static constexpr float PageFadeSeconds = 0.1f;

  // Set by the template.
  Wired<PuzzleCompleteTrigger> completeTrigger{"completeTrigger"};
  Sprite normalSprite, selectedSprite;
  WiredList<AnimatedButton> buttons{"buttons"};
  WiredList<FadeGroup> puzzleItems{"puzzleItems"};  // The tab pages, in the order of `buttons`.

  using Dialog<>::Show;
  void Show() override;
  void Select(int index);

 private:
  void OnDestroy() override;
};

// A phone locked by a passcode, on one page of the tabbed dialog.
class PuzzlePhone final : public Component {
 public:
  static constexpr float PhoneFadeSeconds = 0.25f;
  static constexpr float ClueDelay = 0.1f;
  static constexpr float ClueFadeSeconds = 0.25f;

  // Set by the template.
  WiredList<Button> numButtons{"numButtons"};  // The digit keys, 1 to 9 and then 0: plain buttons.
  WiredList<Image> codeImages{"codeImages"};   // One dot per digit of the passcode.
  Sprite dot, dotEmpty;
  Wired<FadeGroup> phoneCanvasGroup{"phoneCanvasGroup"};
  Wired<Image> clueImage{"clueImage"};
  Wired<PuzzleCompleteTrigger> completeTrigger{"completeTrigger"};

  std::string input;
  std::string passcode = "6147";
  bool isWin = false;

  void Press(int digit);
  void AdjustInput();

 private:
  void OnStart() override;
};

}  // namespace mirelune
