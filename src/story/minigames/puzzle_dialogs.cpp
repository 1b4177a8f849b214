/*
 * Runs two puzzles that share one ending: ShowComplete plays the completion picture and then calls
 * Close, which runs the opener's onClose. In Puzzle001Dialog a tile that finishes a turn upright
 * reports back, and the dialog then checks all tiles. In Puzzle002Dialog the tabs choose a page,
 * and the phone reports its win through a PuzzleCompleteTrigger. Phone and dialog must be wired to
 * the same trigger for the win to arrive.
 */
#include "story/minigames/puzzle_dialogs.h"

#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

// The completion picture grows into place, stays a moment, and the dialog closes.
void PuzzleDialog::ShowComplete() {
  Image* picture = completeImage;
  if (!picture) {
    Close();
    return;
  }
  Node& node = picture->Owner();
  node.SetActive(true);
  picture->color.a = 0;
  // It starts at one and a half times its size and shrinks to 1 while it fades in. The delay, fade
  // and stay add up to 0.5 + 0.35 + 1.2 = 2.05 seconds before Close.
  node.scale = {CompleteStartScale, CompleteStartScale};
  Sequence& sequence = NewSequence(*this);
  sequence.AppendInterval(CompleteDelay);
  sequence.Append(DoFade(*picture, 1, CompleteSeconds));
  sequence.Join(DoScale(node, 1, CompleteSeconds));
  sequence.AppendInterval(CompleteStays);
  sequence.AppendCallback([this] { Close(); });
}

void PuzzleDialog::Close() {
  if (IsClosing()) return;
  Run(dialogContext.onClose);
  Dialog<>::Close(nullptr);
}

// The rotating tiles.

void Puzzle001Dialog::Show() {
  Dialog<>::Show();
  puzzlePieces.clear();
  Node* board = boardTransform;
  if (!board || !piecePrefab) return;
  const int count = static_cast<int>(pieceSprites.size());
  for (int i = 0; i < count; ++i) {
    PuzzlePiece* piece = Instantiate(piecePrefab, *board).Need<PuzzlePiece>();
    if (!piece) continue;
    // Sprites are dealt from the back: of nine, the first tile built gets index 8 and the last
    // index 0. Start angles are whole quarter turns, so presses can reach 0.
    piece->Setup(pieceSprites[count - 1 - i], 90 * Rng().Range(0, 4),
                 Guard([this] { OnPieceCorrect(); }));
    puzzlePieces.emplace_back(piece);
  }
}

void Puzzle001Dialog::OnPieceCorrect() {
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece && !piece->IsCorrect()) return;
  }
  ShowComplete();
}

void PuzzlePiece::Setup(const Sprite& picture, int startRotation, Action onCorrect) {
  if (Image* face = image) face->sprite = picture;
  rotation = startRotation;
  onPieceCorrect = std::move(onCorrect);
  Owner().rotation.z = static_cast<float>(rotation);
}

void PuzzlePiece::OnPointerDown(const PointerEvent&) {
  if (isAnimating) return;
  // From 270 the next press gives 360 % 360 = 0, the one angle IsCorrect accepts.
  Rotate((rotation + 90) % 360);
}

void PuzzlePiece::Rotate(int newRotation) {
  isAnimating = true;
  rotation = newRotation;
  DoTurnTo(Owner(), static_cast<float>(newRotation), TurnSeconds).OnComplete(Guard([this] {
    isAnimating = false;
    if (rotation == 0) Run(onPieceCorrect);
  }));
}

// The tabbed pages.

void Puzzle002Dialog::Show() {
  Dialog<>::Show();
  if (PuzzleCompleteTrigger* trigger = completeTrigger) {
    trigger->RegisterCompleteCallback(*this, [this] { ShowComplete(); });
  }
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (AnimatedButton* tab = buttons[i]) tab->onClick.Add(*this, [this, i] { Select(i); });
  }
  Select(0);
}

void Puzzle002Dialog::Select(int index) {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    const bool selected = i == index;
    if (AnimatedButton* tab = buttons[i]) {
      const Sprite& look = selected ? selectedSprite : normalSprite;
      // The button puts back the look it keeps after each press, so it keeps this one.
      tab->commonSprite = look;
      Image* face = tab->Face();
      if (face) face->sprite = look;
    }
    if (i >= static_cast<int>(puzzleItems.size())) continue;
    FadeGroup* page = puzzleItems[i];
    if (!page) continue;
    if (selected) {
      DoFade(*page, 1, PageFadeSeconds);
    } else {
      // A fade-in still running on the page is stopped first, or it would raise alpha again after
      // the 0.
      Tweens::KillAll(*page);
      page->alpha = 0;
    }
    // A page that is not shown takes no taps.
    page->takesHits = selected;
  }
}

void Puzzle002Dialog::OnDestroy() {
  if (PuzzleCompleteTrigger* trigger = completeTrigger) trigger->UnregisterCompleteCallback(*this);
}

// The locked phone.

void PuzzlePhone::OnStart() {
  for (int i = 0; i < static_cast<int>(numButtons.size()); ++i) {
    // Keys at index 0 to 8 give digits 1 to 9, and index 9 gives (9 + 1) % 10 = 0.
    const int digit = (i + 1) % 10;
    if (Button* key = numButtons[i]) key->onClick.Add(*this, [this, digit] { Press(digit); });
  }
  AdjustInput();
}

void PuzzlePhone::Press(int digit) {
  if (isWin) return;
  input += static_cast<char>('0' + digit);
  // Nothing is judged until as many digits are in as the passcode has; a wrong full entry is
  // cleared, so the next press starts anew.
  if (input.size() >= passcode.size()) {
    if (input == passcode) {
      isWin = true;
      if (FadeGroup* phone = phoneCanvasGroup) DoFade(*phone, 0, PhoneFadeSeconds);
      if (Image* clue = clueImage) {
        clue->Owner().SetActive(true);
        // The trigger waits for the clue to fade in, 0.1 + 0.25 seconds; without a clue image it
        // is raised at once.
        DoFade(*clue, 1, ClueFadeSeconds).SetDelay(ClueDelay).OnComplete(Guard([this] {
          if (PuzzleCompleteTrigger* trigger = completeTrigger) trigger->NotifyComplete();
        }));
      } else if (PuzzleCompleteTrigger* trigger = completeTrigger) {
        trigger->NotifyComplete();
      }
    } else {
      input.clear();
    }
  }
  // Runs after the clear too, so a wrong code empties the dots.
  AdjustInput();
}

void PuzzlePhone::AdjustInput() {
  for (int i = 0; i < static_cast<int>(codeImages.size()); ++i) {
    if (Image* place = codeImages[i]) {
      place->sprite = i < static_cast<int>(input.size()) ? dot : dotEmpty;
    }
  }
}

}  // namespace mirelune
