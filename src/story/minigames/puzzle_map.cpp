/*
 * Runs two jigsaw boards and the dialogs that open them. Setup records where each piece belongs; a
 * drag then goes through begin, move and end, with operationChip and operationChipInfo holding the
 * one piece in hand between those calls. A drop either snaps the piece home or goes to the board's
 * own Missed, and the finish callback runs once all recorded pieces are matched. A puzzle that is
 * already solved gets no drag handlers.
 */
#include "story/minigames/puzzle_map.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

void PuzzleBoardChip::Init(std::function<void(PuzzleBoardChip&, const PointerEvent&)> begin,
                           PieceDrag drag, PieceDrag end) {
  if (!chipImg) chipImg = Owner().Need<Image>();
  if (chipImg) {
    chipImg->takesHits = true;
    chipImg->alphaHitThreshold = 0.1f;
  }
  onBeginDrag = std::move(begin);
  onDrag = std::move(drag);
  onEndDrag = std::move(end);
  // Starts hidden: the tray board shows it when its tray piece is dragged out, while the scattered
  // board switches it back on during setup.
  Owner().SetActive(false);
}

void PuzzleBoardChip::OnBeginDrag(const PointerEvent& event) {
  Run(onBeginDrag, *this, event);
  Owner().SetAsLastSibling();
}

void PuzzleAnswerChip::Init(const Sprite& sprite,
                            std::function<void(PuzzleAnswerChip&, const PointerEvent&)> begin,
                            PieceDrag drag, PieceDrag end) {
  if (img) img->sprite = sprite;
  onBeginDrag = std::move(begin);
  onDrag = std::move(drag);
  onEndDrag = std::move(end);
  Owner().SetActive(true);
}

void PuzzleAnswerChip::Hide() {
  if (!img) return;
  // Made transparent and untouchable, not inactive: this chip's own drag and end handlers go on
  // carrying the board piece after it is hidden.
  img->color.a = 0;
  img->takesHits = false;
}

void PuzzleAnswerChip::Reset() {
  if (!img) return;
  img->color.a = 1;
  img->takesHits = true;
}

// The result points into mapChipInfos and is kept for the whole drag, so that list must not change
// while a piece is held. Null means the chip was not recorded at setup.
ChipInfo* PuzzleBoard::InfoOf(const PuzzleBoardChip& chip) {
  for (ChipInfo& info : mapChipInfos) {
    if (info.boardChip.Get() == &chip) return &info;
  }
  return nullptr;
}

void PuzzleBoard::BeginDrag(PuzzleBoardChip& chip, const PointerEvent& event) {
  // A second finger can't take a piece while one is held. A piece already in place can still be
  // picked up again.
  if (isMatched || operationChip) return;
  ChipInfo* info = InfoOf(chip);
  if (!info) return;
  operationChip = chip;
  operationChipInfo = info;
  startDragPos = chip.Owner().LocalPosition();
  // Keeps the grip point under the pointer: pressed at (5, 3) with the piece at (4, 1), the offset
  // is (1, 2), so a pointer at (10, 10) puts the piece at (9, 8).
  startDragOffset =
      Camera::Main().ScreenToWorld(event.pressPosition) - chip.Owner().WorldPosition();
}

void PuzzleBoard::Drag(const PointerEvent& event) {
  if (!operationChip) return;
  operationChip->Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) -
                                          startDragOffset);
}

void PuzzleBoard::EndDrag(const PointerEvent& event) {
  if (!operationChip || !operationChipInfo) return;
  // Moves the piece to the release point first, so the distance is measured there and not at the
  // last drag event.
  Drag(event);
  ChipInfo& info = *operationChipInfo;
  Node& piece = operationChip->Owner();
  // The limit itself misses: from a home of (100, 0), a drop at (150, 30) is about 58.3 away and
  // snaps, while (160, 0) is exactly 60 away and does not.
  if (Distance(piece.LocalPosition(), info.pos) < SnapDistance) {
    info.isMatch = true;
    piece.SetLocalPosition(info.pos);
    // A placed piece goes under every other piece, so none lies buried beneath the placed ones.
    int lowest = piece.SiblingIndex();
    for (const Ref<PuzzleBoardChip>& chip : maps) {
      // Sibling indexes compare only under one parent, so pieces held elsewhere are skipped.
      if (chip && chip->Owner().Parent() == piece.Parent())
        lowest = std::min(lowest, chip->Owner().SiblingIndex());
    }
    piece.SetSiblingIndex(lowest);
  } else {
    // Also undoes an earlier match when a placed piece is dragged away.
    info.isMatch = false;
    Missed(info, event);
  }
  // The hand is emptied before the check, so the finish callback finds no drag in progress. Left
  // set, operationChip would make BeginDrag refuse the next piece.
  operationChip = nullptr;
  operationChipInfo = nullptr;
  CheckFinish();
}

void PuzzleBoard::CheckFinish() {
  if (isMatched) return;
  for (const ChipInfo& info : mapChipInfos) {
    if (!info.isMatch) return;
  }
  // Set before the callback runs, so a check made from inside it returns at once.
  isMatched = true;
  Run(finishCallback);
}

void PuzzleMap::Init(bool matched, Action onFinish) {
  isMatched = matched;
  if (!matched) {
    finishCallback = std::move(onFinish);
    // Old records go first, or a repeated setup would list the pieces twice.
    mapChipInfos.clear();
    LoadOptions();
  }
  if (scrollRect) scrollRect->SetActive(!matched);
}

void PuzzleMap::LoadOptions() {
  if (!scrollRect || !chipTemplate) return;
  mapChipInfos.reserve(maps.size());
  for (const Ref<PuzzleBoardChip>& chip : maps) {
    if (!chip) continue;
    // This comes before the tray piece is made, because it fills chipImg when that is unset and
    // the tray piece copies its sprite.
    chip->Init(Guard([this](PuzzleBoardChip& piece, const PointerEvent& event) {
                 BeginDrag(piece, event);
               }),
               Guard([this](const PointerEvent& event) { Drag(event); }),
               Guard([this](const PointerEvent& event) { EndDrag(event); }));
    PuzzleAnswerChip& answer = chipTemplate(*scrollRect);
    answer.Init(chip->chipImg ? chip->chipImg->sprite : Sprite{},
                Guard([this](PuzzleAnswerChip& piece, const PointerEvent& event) {
                  BeginDrag(piece, event);
                }),
                Guard([this](const PointerEvent& event) { Drag(event); }),
                Guard([this](const PointerEvent& event) { EndDrag(event); }));
    // The current local position becomes the piece's home, so the piece must still stand at its
    // template place here.
    mapChipInfos.emplace_back(*chip, answer, chip->Owner().LocalPosition());
  }
}

// Dragging a tray piece really carries its board twin: the shared Drag and EndDrag move the board
// piece while the tray piece is hidden.
void PuzzleMap::BeginDrag(PuzzleAnswerChip& chip, const PointerEvent& event) {
  if (isMatched || operationChip) return;
  for (ChipInfo& info : mapChipInfos) {
    if (info.answerChip.Get() != &chip || !info.boardChip) continue;
    operationChip = info.boardChip;
    operationChipInfo = &info;
    Node& piece = info.boardChip->Owner();
    piece.SetAsLastSibling();
    chip.Hide();
    // No grip offset, so the piece's origin goes straight to the pointer. It is placed before it
    // is activated, so it doesn't show at its old spot.
    startDragOffset = {};
    piece.SetWorldPosition(Camera::Main().ScreenToWorld(event.position));
    piece.SetActive(true);
    return;
  }
}

// A miss inside gameArea leaves the piece loose on the board, to be picked up from there. Anywhere
// else, or with no gameArea, it goes back to the tray.
void PuzzleMap::Missed(ChipInfo& info, const PointerEvent& event) {
  if (gameArea && gameArea->ContainsScreenPoint(event.position)) return;
  if (info.answerChip) info.answerChip->Reset();
  if (info.boardChip) info.boardChip->Owner().SetActive(false);
}

void SimpleDragPuzzleMap::Init(bool matched, Action onFinish) {
  isMatched = matched;
  if (matched) return;
  finishCallback = std::move(onFinish);
  mapChipInfos.clear();
  Init();
}

void SimpleDragPuzzleMap::Init() {
  mapChipInfos.reserve(maps.size());
  for (const Ref<PuzzleBoardChip>& chip : maps) {
    if (!chip) continue;
    chip->Init(Guard([this](PuzzleBoardChip& piece, const PointerEvent& event) {
                 BeginDrag(piece, event);
               }),
               Guard([this](const PointerEvent& event) { Drag(event); }),
               Guard([this](const PointerEvent& event) { EndDrag(event); }));
    // Home is recorded before the scatter; the other way round, the random spot would become the
    // place to solve for.
    mapChipInfos.emplace_back(*chip, chip->Owner().LocalPosition());
    Node& piece = chip->Owner();
    // A piece that lands near home by chance still counts as unmatched, since isMatch is set only
    // by a drop.
    piece.SetLocalPosition(
        {static_cast<float>(Rng().Range(-150, 150)), static_cast<float>(Rng().Range(-150, 250))});
    piece.SetActive(true);
  }
}

void SimpleDragPuzzleMap::Missed(ChipInfo& info, const PointerEvent& event) {
  if (gameArea && gameArea->ContainsScreenPoint(event.position)) return;
  if (info.boardChip) info.boardChip->Owner().SetLocalPosition(startDragPos);
}

void PuzzleGameDialog::ShowDialog(bool isMatched, Action finishCallback, Action closeCallBack) {
  MiniGameDialogContext context;
  context.isMatched = isMatched;
  context.finishCallback = std::move(finishCallback);
  context.closeCallBack = std::move(closeCallBack);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void PuzzleGameDialog::Show() {
  MiniGameDialog::Show();
  if (puzzleMap) puzzleMap->Init(dialogContext.isMatched, Guard([this] { GameFinish(); }));
  // The button shows at once for a puzzle solved earlier; otherwise it waits for GameFinish.
  if (okBtn) okBtn->Owner().SetActive(dialogContext.isMatched);
}

void PuzzleGameDialog::GameFinish() {
  MiniGameDialog::GameFinish();
  if (okBtn) okBtn->Owner().SetActive(true);
}

void PuzzleGameDialog2::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (puzzleMap) puzzleMap->Init(dialogContext.isMatched, Guard([this] { GameFinish(); }));
}

}  // namespace mirelune
