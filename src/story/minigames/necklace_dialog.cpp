/*
 * Counts taps down on each covering item, hides it at zero and uncovers the necklace once none is
 * left active; OnClickEvent then finishes the game.
 */
#include "story/minigames/necklace_dialog.h"

namespace mirelune {

void NecklaceClick::OnClickButton() {
  if (clickCount <= 0) return;
  --clickCount;
  if (clickCount > 0) return;
  // Hidden before the action runs, because CheckFinishClick looks for items still active and would
  // count this one.
  Owner().SetActive(false);
  Run(OnClickAction);
}

void NecklaceDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (necklace) necklace->SetActive(false);
  if (gamePanel) gamePanel->SetActive(true);
  for (const Ref<NecklaceClick>& item : necklaceClicks) {
    if (item) item->SetOnClickAction(Guard([this] { CheckFinishClick(); }));
  }
}

void NecklaceDialog::CheckFinishClick() {
  for (const Ref<NecklaceClick>& item : necklaceClicks) {
    if (item && item->Owner().IsActive()) return;
  }
  if (necklace) necklace->SetActive(true);
  if (gamePanel) gamePanel->SetActive(false);
}

void NecklaceDialog::OnClickEvent() {
  if (!dialogContext.isMatched) GameFinish();
}

}  // namespace mirelune
