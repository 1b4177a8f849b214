/*
 * Swaps tiles two at a time until each lies in its own place. The first tap is kept in curPiece; a
 * tap on another tile starts the swap, and its end handler lets both tiles check their positions,
 * frees the next choice and looks for tiles still unmatched. isMoving shuts out taps from the
 * start of a swap until that handler clears it.
 */
#include "story/minigames/picture_puzzle_dialog.h"

#include "engine/ui/image.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void PicturePuzzleClick::OnAttach() {
  if (!rectTransform) rectTransform = Owner();
  originPos = Owner().anchoredPosition;
  if (Image* face = Owner().Need<Image>()) face->takesHits = true;
}

void PicturePuzzleClick::SetOnClickAction(std::function<void(PicturePuzzleClick&)> action) {
  // Must be read before the move to newPos: this is the place CheckPos later compares with.
  originPos = Owner().anchoredPosition;
  if (frame) frame->color = Color::Hex(0x000000);
  Owner().anchoredPosition = newPos;
  OnClickAction = std::move(action);
}

void PicturePuzzleClick::OnClickButton() {
  if (!matched) Run(OnClickAction, *this);
}

void PicturePuzzleClick::SetSelected(bool isSelected) {
  if (frame) frame->color = Color::Hex(isSelected ? 0xffffff : 0x000000);
}

void PicturePuzzleClick::CheckPos() {
  SetSelected(false);
  // At a distance of 4 the tile locks; at exactly 5 it stays loose.
  if (Distance(Owner().anchoredPosition, originPos) >= SnapDistance) return;
  matched = true;
  if (frame) frame->Owner().SetActive(false);
  if (Image* face = Owner().Need<Image>()) face->takesHits = false;
}

void PicturePuzzleDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  for (const Ref<PicturePuzzleClick>& piece : pieceList) {
    if (piece) {
      piece->SetOnClickAction(
          Guard([this](PicturePuzzleClick& tapped) { CheckFinishClick(tapped); }));
    }
  }
}

void PicturePuzzleDialog::CheckFinishClick(PicturePuzzleClick& piece) {
  if (isMoving || dialogContext.isMatched) return;
  if (!curPiece) {
    curPiece = piece;
    piece.SetSelected(true);
    return;
  }
  // Tapping the chosen tile again changes nothing; it stays chosen.
  if (curPiece.Get() == &piece) return;
  isMoving = true;
  Ref<PicturePuzzleClick> first = curPiece;
  Ref<PicturePuzzleClick> second = piece;
  first->SetSelected(true);
  piece.SetSelected(true);
  Node& a = first->Owner();
  Node& b = piece.Owner();
  MiniGameMotion::NewSequence(Owner())
      .Append(DoAnchorPos(a, b.anchoredPosition, SwapSeconds))
      .Join(DoAnchorPos(b, a.anchoredPosition, SwapSeconds))
      .OnComplete(Guard([this, first, second] {
        // Both checks come before the loop below, which reads the matched flags they set.
        if (first) first->CheckPos();
        if (second) second->CheckPos();
        curPiece = nullptr;
        isMoving = false;
        for (const Ref<PicturePuzzleClick>& each : pieceList) {
          if (each && !each->isMatched()) return;
        }
        if (!dialogContext.isMatched) GameFinish();
      }));
}

}  // namespace mirelune
