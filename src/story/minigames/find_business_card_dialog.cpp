/*
 * Counts the marks that lie under clutter, frees the card when few enough do, and plays the
 * pick-up before the game ends. ReadyPlay measures the marks first, because a report from a piece
 * of clutter makes CheckFinish compare the pieces with those stored bounds. Freeing the card hooks
 * up its button, whose tap leads through the animation to GameFinish.
 */
#include "story/minigames/find_business_card_dialog.h"

#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void FindBusinessCardDialog::ShowDialog(bool isMatched, Action finishCallback) {
  MiniGameDialogContext context;
  context.isMatched = isMatched;
  context.finishCallback = std::move(finishCallback);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void FindBusinessCardDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  InitTrigger();
  for (const Ref<DragChipCell>& cell : cells) {
    if (cell) cell->Init(Guard([this] { CheckFinish(); }));
  }
}

void FindBusinessCardDialog::InitTrigger() {
  triggerBounds.clear();
  for (const Ref<Node>& mark : triggers) {
    if (mark && root) triggerBounds.push_back(mark->BoundsRelativeTo(*root));
  }
}

void FindBusinessCardDialog::CheckFinish() {
  // Once free, the card stays free, which also keeps the click handler from being added twice.
  if (cardFree || !root) return;
  int covered = 0;
  for (const Rect& mark : triggerBounds) {
    for (const Ref<DragChipCell>& cell : cells) {
      if (cell && cell->CheckOverlap(*root, mark)) {
        ++covered;
        // A mark under several pieces counts once.
        break;
      }
    }
  }
  // With ten marks, eight covered keep the card locked and six free it.
  if (static_cast<float>(covered) > FreeShare * static_cast<float>(triggerBounds.size())) return;
  cardFree = true;
  if (cardBtn) {
    cardBtn->interactable = true;
    cardBtn->SetEnabled(true);
    cardBtn->onClick.Add(*this, [this] { CollectCardEvent(); });
  }
}

void FindBusinessCardDialog::CollectCardEvent() {
  if (dialogContext.isMatched || collecting || !card || !cardLight) return;
  collecting = true;
  // The card is moved last so that it ends up above its light.
  cardLight->SetAsLastSibling();
  card->SetAsLastSibling();
  MiniGameMotion::NewSequence(Owner())
      .Append(DoScale(*card, 2, 1))
      .Join(DoScale(*cardLight, 1, 1))
      .AppendInterval(1)
      .AppendCallback(Guard([this] { GameFinish(); }));
}

// Sets outright the scales the pick-up animation ends on.
void FindBusinessCardDialog::Complete() {
  MiniGameDialog::Complete();
  if (cardLight) {
    cardLight->SetActive(true);
    cardLight->SetAsLastSibling();
    cardLight->scale = {1, 1};
  }
  if (card) {
    card->SetAsLastSibling();
    card->scale = {2, 2};
  }
  if (okBtn) okBtn->Owner().SetActive(true);
}

}  // namespace mirelune
