/*
 * Drives two locks that end in GameFinish. In the picture lock, operationCell holds the first tap
 * of a pair, and the second is compared with it by matchId. In the zip, the dialog passes each
 * left or right choice to its current OpenZipperMap, which takes flaps off the end of closed and
 * calls back on success or on a wrong side. A wrong side makes the dialog replace the whole map.
 */
#include "story/minigames/pair_lock_dialogs.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

// --- Picture lock ------------------------------------------------------------------------------

void MatchLockCell::Init(std::function<void(MatchLockCell&)> onClick) {
  onClickEvent = std::move(onClick);
  // Taken from the image as it looks now, so Init must run before the first Selected, or
  // UnSelected would bring back the chosen look.
  if (btnImg) unSelectSprite = btnImg->sprite;
}

void MatchLockCell::Selected() {
  IsMatch = true;
  if (btnImg) btnImg->sprite = selectSprite;
}

void MatchLockCell::UnSelected() {
  IsMatch = false;
  if (btnImg) btnImg->sprite = unSelectSprite;
}

void MatchLockCell::OnPointerClick(const PointerEvent&) {
  if (IsMatch) return;
  Run(onClickEvent, *this);
}

void MatchLockDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  operationCell = {};
  for (const Ref<MatchLockCell>& cell : cells) {
    if (cell) cell->Init([this](MatchLockCell& picked) { OnClickEvent(picked); });
  }
}

void MatchLockDialog::OnClickEvent(MatchLockCell& cell) {
  if (dialogContext.isMatched) return;
  cell.Selected();
  // Selected has already set IsMatch, so a second tap on the same cell is dropped by
  // OnPointerClick and a cell can't pair with itself.
  if (!operationCell) {
    operationCell = cell;
    return;
  }
  TryMatch(cell);
}

bool MatchLockDialog::TryMatch(MatchLockCell& cell) {
  const bool matched = operationCell->matchId == cell.matchId;
  operationCell = {};
  if (matched) {
    CheckFinish();
    return true;
  }
  // A miss clears every cell, earlier pairs included, so the player starts over.
  for (const Ref<MatchLockCell>& each : cells) {
    if (each) each->UnSelected();
  }
  return false;
}

void MatchLockDialog::CheckFinish() {
  for (const Ref<MatchLockCell>& cell : cells) {
    if (cell && !cell->IsMatch) return;
  }
  GameFinish();
}

// --- Zip ---------------------------------------------------------------------------------------

bool OpenZipperCell::OpenOperation(OpenDir dir) {
  if (dir != openDir) return false;
  Node& flap = Owner();
  // The flap's own scale sets the way: a scale.x of 1 slides it to -100, a mirrored -1 to 100.
  MiniGameMotion::Play(DoAnchorPosX(flap, -Travel * flap.scale.x, OpenSeconds))
      .OnComplete(Guard([this] { Owner().Destroy(); }));
  return true;
}

void OpenZipperCell::OnDestroy() { Tweens::KillAll(Owner()); }

void OpenZipperMap::Init(Action onFinish, Action onFail) {
  finish = std::move(onFinish);
  fail = std::move(onFail);
  // Reversed so that the topmost flap is at the back, where pop_back takes it first.
  closed.assign(cells.All().rbegin(), cells.All().rend());
  if (context) context->SetActive(false);
  Owner().SetActive(true);
}

void OpenZipperMap::OpenOperation(OpenDir dir) {
  if (closed.empty()) return;
  Ref<OpenZipperCell> flap = closed.back();
  closed.pop_back();
  if (!flap) return;
  if (!flap->OpenOperation(dir)) {
    // In the dialog this ends in Reset, which destroys this map's node, so return straight after
    // it.
    Run(fail);
    return;
  }
  if (!closed.empty() && closed.back() && zipper) {
    zipper->anchoredPosition.y = closed.back()->Owner().anchoredPosition.y;
  }
  CheckFinish();
}

void OpenZipperMap::CheckFinish() {
  if (closed.empty() && context) context->SetActive(true);
}

void OpenZipperMap::OnSelectClick() {
  if (!closed.empty()) return;
  Run(finish);
}

void OpenZipperDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  Reset();
}

void OpenZipperDialog::Reset() {
  if (!board || !boardParent) return;
  OpenZipperMap* fresh = Instantiate(board, *boardParent).Need<OpenZipperMap>();
  if (gameMap) gameMap->Owner().Destroy();
  gameMap = {};
  if (!fresh) return;
  gameMap = *fresh;
  fresh->Init(Guard([this] { GameFinish(); }), Guard([this] { Fail(); }));
}

void OpenZipperDialog::OpenOperation(OpenDir dir) {
  if (gameMap) gameMap->OpenOperation(dir);
}

}  // namespace mirelune
