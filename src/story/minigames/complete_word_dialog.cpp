/*
 * Colours a word green or red on its verdict and shows the finished headline when the dialog
 * completes; the choosing is left to ChooseGame, whose callback ends the game.
 */
#include "story/minigames/complete_word_dialog.h"

#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void CompleteWordCell::Correct() {
  // A red fade still running would carry on to white and wipe out the green.
  if (fadeTween) fadeTween->Kill();
  if (optionImg) optionImg->color = Color::Hex(0x7ed957);
}

void CompleteWordCell::Wrong() {
  if (!optionImg) return;
  optionImg->color = Color::Hex(0xff6b6b);
  if (fadeTween) fadeTween->Kill();
  Sequence& sequence = MiniGameMotion::NewSequence(Owner());
  // Red holds for 1 second, then takes 0.5 to turn white.
  sequence.AppendInterval(RedSeconds)
      .Append(DoColor(*optionImg, Color::Hex(0xffffff), FadeSeconds));
  fadeTween = sequence;
}

void CompleteWordCell::OnDestroy() {
  if (fadeTween) fadeTween->Kill();
}

void CompleteWordDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (chooseGame) chooseGame->Init(Guard([this] { GameFinish(); }));
}

void CompleteWordDialog::Complete() {
  MiniGameDialog::Complete();
  if (answerContent && answerSprite) answerContent->sprite = answerSprite;
  if (okBtn) okBtn->Owner().SetActive(true);
}

}  // namespace mirelune
