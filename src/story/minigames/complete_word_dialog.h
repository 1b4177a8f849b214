// The headline game: one word of the row fills the gap in the headline; a wrong word blushes red
// and fades back.
#pragma once

#include "engine/draw/sprite.h"
#include "story/minigames/mini_game_dialog.h"
#include "story/minigames/widgets/choose_game.h"

namespace mirelune {

class Image;
class Tween;

class CompleteWordCell final : public ChooseOptionSingle {
 public:
  static constexpr float RedSeconds = 1;
  static constexpr float FadeSeconds = 0.5f;

  Wired<Image> optionImg{"optionImg"};
  Ref<Tween> fadeTween;

  void Correct() override;
  void Wrong() override;

 protected:
  void OnDestroy() override;
};

class CompleteWordDialog final : public MiniGameDialog {
 public:
  Wired<Image> answerContent{"answerContent"};
  Sprite answerSprite;  // The headline made whole.
  Wired<ChooseGame> chooseGame{"chooseGame"};

  void ReadyPlay() override;
  void Complete() override;
};

}  // namespace mirelune
