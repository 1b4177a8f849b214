// The socket game: the plug fits one socket of the row; the right one lights the lamp, whose
// light shows what lay hidden beside it.
#pragma once

#include "engine/draw/sprite.h"
#include "story/minigames/mini_game_dialog.h"
#include "story/minigames/widgets/choose_game.h"

namespace mirelune {

class Image;
class Tween;

// A socket of the row: it wobbles when it is the wrong one.
class ChooseSocketOption final : public ChooseOptionSingle {
 public:
  static constexpr float WobbleDegrees = 10;

  Wired<Image> correctImg{"correctImg"};

  void Correct() override;
  void Wrong() override;
};

// The lit lamp: the lamp fades in, lights, and the prize flies to where it comes to rest.
class ChooseSocketLamp final : public Component {
 public:
  Wired<Image> bgImg{"bgImg"};
  Wired<Image> lampImg{"lampImg"};
  Wired<Image> chest{"chest"};
  Wired<Image> bandage{"bandage"};
  Wired<Node> clueImg{"clueImg"};  // Where the bandage comes to rest, at its scale and turn.
  Sprite lightLampSprite;
  Ref<Tween> mainTween;
  float bgAlpha = 1;

  void Show(Action finishCallback);
  void OpenLamp(Action finishCallback);

 protected:
  void OnDestroy() override;
};

class ChooseSocketDialog final : public CMiniGameDialog {
 public:
  Wired<ChooseGame> chooseGame{"chooseGame"};
  Wired<ChooseSocketLamp> chooseSocketLamp{"chooseSocketLamp"};

  void ReadyPlay() override;
  void ShowLamp();
};

}  // namespace mirelune
