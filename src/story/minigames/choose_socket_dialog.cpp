/*
 * Runs the socket choice and then the lamp scene that ends the game. When the choice reports
 * success, the dialog hides it and hands the lamp a callback; the lamp fades in, lights up and
 * sends the bandage to its resting place before running that callback, which finishes the game.
 * mainTween holds whichever stage of the scene is running, so that it can be killed with the lamp.
 */
#include "story/minigames/choose_socket_dialog.h"

#include "engine/ui/image.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void ChooseSocketOption::Correct() {
  if (correctImg) correctImg->Owner().SetActive(true);
}

void ChooseSocketOption::Wrong() {
  Node& cell = Owner();
  // The outer turns cover 10 degrees in 0.05 s and the inner ones 20 degrees in 0.1 s, so the
  // speed stays even; the last turn brings the socket back to 0.
  MiniGameMotion::NewSequence(cell)
      .Append(DoTurnTo(cell, WobbleDegrees, 0.05f))
      .Append(DoTurnTo(cell, -WobbleDegrees, 0.1f))
      .Append(DoTurnTo(cell, WobbleDegrees, 0.1f))
      .Append(DoTurnTo(cell, 0, 0.05f));
}

void ChooseSocketLamp::Show(Action finishCallback) {
  if (!bgImg || !lampImg) return;
  // Kept before it is overwritten, because OpenLamp puts this alpha back once the lamp is lit.
  bgAlpha = bgImg->color.a;
  bgImg->color.a = 1;
  lampImg->color.a = 0;
  Owner().SetActive(true);
  lampImg->Owner().SetActive(true);
  if (mainTween) mainTween->Kill();
  Sequence& sequence = MiniGameMotion::NewSequence(Owner());
  sequence.Append(DoFade(*lampImg, 1, 1))
      .AppendInterval(0.5f)
      .AppendCallback(
          Guard([this, finishCallback = std::move(finishCallback)] { OpenLamp(finishCallback); }));
  mainTween = sequence;
}

void ChooseSocketLamp::OpenLamp(Action finishCallback) {
  if (bgImg) bgImg->color.a = bgAlpha;
  if (lampImg && lightLampSprite) lampImg->sprite = lightLampSprite;
  if (chest) chest->Owner().SetActive(true);
  // With no bandage to fly, or no place for it to land, the scene ends here and the callback runs
  // at once.
  if (!bandage || !clueImg) {
    Run(finishCallback);
    return;
  }
  Node& flying = bandage->Owner();
  flying.SetActive(true);
  const Node& rest = *clueImg;
  Sequence& sequence = MiniGameMotion::NewSequence(Owner());
  sequence.AppendInterval(0.5f).AppendCallback([&flying] { flying.SetAsLastSibling(); });
  // Scale, turn and move are joined, so they run together for 3 s after the half-second wait, and
  // the callback comes once they are done.
  sequence.Append(DoScale(flying, rest.scale, 3))
      .Join(DoTurnTo(flying, rest.rotation.z, 3))
      .Join(DoMove(flying, rest.WorldPosition(), 3))
      .OnComplete(std::move(finishCallback));
  mainTween = sequence;
}

void ChooseSocketLamp::OnDestroy() {
  if (mainTween) mainTween->Kill();
}

void ChooseSocketDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (chooseGame) chooseGame->Init(Guard([this] { ShowLamp(); }));
}

void ChooseSocketDialog::ShowLamp() {
  if (chooseGame) chooseGame->Owner().SetActive(false);
  // Without a lamp there is no scene to wait for, so the game finishes directly.
  if (!chooseSocketLamp) {
    GameFinish();
    return;
  }
  chooseSocketLamp->Show(Guard([this] {
    GameFinish();
    if (commonObj) commonObj->SetActive(true);
  }));
}

}  // namespace mirelune
