/*
 * Switches the button between free-hint badge, coin price and video mark, and runs a looping glow
 * and wiggle that its owner starts and stops.
 */
#include "play/hints/hint_button.h"

#include "engine/tween/tweens.h"
#include "play/play_services.h"

namespace mirelune {

void HintButton::OnStart() {
  if (Image* glow = light) glow->Owner().SetActive(false);
  isCoinGroupShow = UserStrategy::ShouldHintCostCoin();
  if (Node* price = coinContainer) price->SetActive(isCoinGroupShow);
  if (Node* video = videoImage) video->SetActive(!isCoinGroupShow);
}

void HintButton::OnUpdate() {
  const int count = UserStrategy::GetFreeHint();
  // Starting at -1, the remembered count differs from any real one, so the first frame sets up the
  // badge; later frames act only on a change.
  if (count == lastFreeHintCount) return;
  lastFreeHintCount = count;
  const bool free = count > 0;
  if (Node* badge = freeHint) badge->SetActive(free);
  if (Text* number = freeHintText; number && free) number->text = std::to_string(count);
  if (Node* price = coinContainer) price->SetActive(!free && isCoinGroupShow);
  if (Node* video = videoImage) video->SetActive(!free && !isCoinGroupShow);
}

// One round lasts 5.6 seconds: 3.6 of glow, a 0.5 pause, 0.5 of wiggle and 1 of rest.
void HintButton::PlayAnim() {
  if (seq) return;
  Sequence& attract = NewSequence(*this);
  if (Image* glow = light) {
    glow->Owner().SetActive(true);
    glow->color.a = 0;
    for (int i = 0; i < 2; ++i) {
      attract.Append(DoFade(*glow, 1, 0.6f));
      attract.AppendInterval(0.5f);
      attract.Append(DoFade(*glow, 0, 0.6f));
      if (i == 0) attract.AppendInterval(0.2f);
    }
  }
  attract.AppendInterval(0.5f);
  if (Node* icon = hintImage) {
    for (float angle : {30.f, -24.f, 18.f, -12.f, 0.f})
      attract.Append(DoTurnTo(*icon, angle, 0.1f));
  }
  attract.AppendInterval(1);
  attract.SetLoops(Tween::Forever).SetRealtime();
  seq = attract;
}

// Killing the sequence can leave it mid-swing, so the glow and angle are reset by hand.
void HintButton::StopAnim() {
  Tween* running = seq;
  if (!running) return;
  running->Kill();
  seq = nullptr;
  if (Image* glow = light) glow->Owner().SetActive(false);
  if (Node* icon = hintImage) icon->rotation.z = 0;
}

}  // namespace mirelune
