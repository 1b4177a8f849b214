// The shoeprint game: a shoe is dragged onto the print, the scanner sweeps over it, and the shoe
// whose sole matches gets its mark.
#pragma once

#include "story/minigames/mini_game_dialog.h"
#include "story/minigames/widgets/drag_choose_game.h"

namespace mirelune {

class Tween;

// A shoe: its mark fills when it is the one.
class FindShoeprintsOption final : public DragChooseOption {
 public:
  Wired<Image> markImg{"markImg"};

  using DragChooseOption::MatchCorrect;
  void MatchCorrect(Action onComplete) override;
};

class FindShoeprintsGame final : public DragChooseGame {
 public:
  static constexpr float moveHeight = 600.0f;
  static constexpr float offset = 20.0f;
  static constexpr float SweepSeconds = 2;

  Wired<Node> scanLine{"scanLine"};  // The scanner's bar, hidden while idle.
  Wired<Image> wrongImg{"wrongImg"};
  Ref<Tween> mainTween;

  void Init(Action onFinish) override;
  void CheckAnswer(DragChooseOption& option, bool isCorrect) override;
  void ScanAnimation(Action onComplete);
  void ChangeUp();
  void MatchWrong() override;
  void WrongAnim();

 protected:
  void OnDestroy() override;
};

class FindShoeprintsDialog final : public CMiniGameDialog {
 public:
  Wired<FindShoeprintsGame> findShoeprintsGame{"findShoeprintsGame"};

  void ReadyPlay() override;
};

}  // namespace mirelune
