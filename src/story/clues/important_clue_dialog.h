// The clue that needs no puzzle: opening it reveals the clue at once and counts it as analysed.
#pragma once

#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Image;

class ImportantClueDialog final : public MiniGameDialog {
 public:
  static constexpr const char* TemplateName = "ImportantClueDialog";
  static constexpr Vec2 PictureBox{520, 520};

  Wired<Image> clueImg{"clueImg"};
  Wired<Text> clueText{"clueText"};

  static void ShowDialog(std::shared_ptr<Clue> clue);

  void Show() override;
  using Dialog<>::Show;
};

}  // namespace mirelune
