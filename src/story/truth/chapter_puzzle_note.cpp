/*
 * Swaps the torn note for the whole one and tracks which scraps lie in place. ReadyPlay hands each
 * scrap a callback to CheckFinish, which measures all scraps again and runs `finish` when none is
 * left out.
 */
#include "story/truth/chapter_puzzle_note.h"

#include "story/minigames/widgets/drag_chip_cell.h"

namespace mirelune::story {
namespace {

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void ChapterPuzzleNote::ReadyPlay() {
  Show(note1, true);
  Show(note2, false);
  for (const Ref<Node>& block : blocks) Show(block, false);
  for (DragChipCell* key : keys) {
    if (!key) continue;
    key->Owner().SetActive(true);
    key->Init(Guard([this] { CheckFinish(); }));
  }
}

void ChapterPuzzleNote::ShowSelected() {
  Show(note1, false);
  Show(note2, true);
  Show(text, false);
  Show(tips, true);
}

void ChapterPuzzleNote::ShowAnswer() {
  Show(note1, false);
  Show(note2, true);
  Show(text, true);
  Show(tips, false);
}

void ChapterPuzzleNote::CheckFinish() {
  bool allPlaced = true;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    DragChipCell* key = keys[i];
    Node* block = i < blocks.size() ? blocks[i].Get() : nullptr;
    // A scrap with no block of the same index is skipped and does not hold back the finish.
    if (!key || !block) continue;
    const bool placed = key->CheckDistance(*block, PlaceDistance);
    // Scrap and block swap visibility, so one of the two shows.
    key->Owner().SetActive(!placed);
    block->SetActive(placed);
    allPlaced &= placed;
  }
  if (allPlaced) Run(finish);
}

}  // namespace mirelune::story
