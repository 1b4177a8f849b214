// The torn note: each scrap dragged onto its own place stays there, and the whole note answers the
// question.
#pragma once

#include <vector>

#include "story/truth/chapter_puzzle_content.h"

namespace mirelune {
class DragChipCell;
}

namespace mirelune::story {

class ChapterPuzzleNote final : public ChapterPuzzleContent {
 public:
  static constexpr float PlaceDistance = 30;  // How near its place a scrap must be dropped.

  Wired<Node> note1{"note1"};        // Torn, with its gaps.
  Wired<Node> note2{"note2"};        // Whole.
  Wired<Node> text{"text"};          // The writing on the whole note, once revealed.
  Wired<Node> tips{"tips"};          // The hint on the whole note, once answered.
  WiredList<Node> blocks{"blocks"};  // Block i shows scrap i in its place.
  WiredList<DragChipCell> keys{"keys"};

  void ReadyPlay() override;
  void ShowSelected() override;
  void ShowAnswer() override;
  void CheckFinish();
};

}  // namespace mirelune::story
