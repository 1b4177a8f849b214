/*
 * Covers a target with a row of turning slats and uncovers it again. Show creates the effect and,
 * after a delay, builds the slats and starts the closing turn. Its end runs the enter callback and
 * starts the opening turn, whose end runs the exit callback and destroys the node. The two turns
 * share cellList and the one running tween.
 */
#include "community/battle/blind_effect.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "foundation/time/timer.h"

namespace mirelune {

BlindEffect* BlindEffect::Show(Node& targetRect, Vec2 offsetV2, Action enterComplete,
                               Action exitComplete) {
  BlindEffect* effect = InstantiateAt<BlindEffect>(TemplatePath, targetRect);
  if (!effect) return nullptr;
  Node& rect = effect->selfRect ? *effect->selfRect : effect->Owner();
  rect.Sized(targetRect.Size() - offsetV2).At({0, 0});
  effect->onEnterComplete = std::move(enterComplete);
  effect->onExitComplete = std::move(exitComplete);
  // The reference is checked when the timer fires, since the effect may be gone by then.
  // Initialize comes before OnEnter because OnEnter animates the slats it puts in cellList.
  Timer::Schedule(
      StartDelay,
      [effect = Ref<BlindEffect>(*effect)] {
        if (BlindEffect* blind = effect) {
          blind->Initialize();
          blind->OnEnter();
        }
      },
      *effect);
  return effect;
}

void BlindEffect::Initialize() {
  Node* holder = container;
  if (!holder || !cellPrefab || cellSize <= 0) return;
  // Slats as long as the diagonal, and enough of them to span it, cover the holder at whatever
  // angle it is turned. A 600 by 800 holder has a diagonal of 1000, so a cellSize of 200 gives 5
  // slats, centred at -400, -200, 0, 200 and 400.
  const float diagonal = holder->Size().Length();
  const int count = static_cast<int>(std::ceil(diagonal / cellSize));
  for (int i = 0; i < count; ++i) {
    Node& slat = Instantiate(cellPrefab, *holder);
    slat.Sized({cellSize, diagonal});
    slat.At({(i + 0.5f) * cellSize - cellSize * static_cast<float>(count) * 0.5f, 0});
    cellList.emplace_back(slat.Need<Image>());
  }
  holder->rotation = {0, 0, rotation};
}

void BlindEffect::OnEnter() {
  KillTween();
  SetActive(true);
  Sequence& blinds = NewSequence(*this);
  for (std::size_t i = 0; i < cellList.size(); ++i) {
    Image* slat = cellList[i];
    if (!slat) continue;
    slat->Owner().rotation = {0, EdgeOn, 0};
    // Slat i starts i * 0.02 s in, so with 5 slats the last one starts at 0.08 s and lies flat at
    // 0.58 s.
    blinds.Insert(static_cast<float>(i) * SlatStagger,
                  DoRotate(slat->Owner(), {0, 0, 0}, TurnSeconds));
  }
  blinds.OnComplete([this] { OnEnterComplete(); });
  tweener = blinds;
}

void BlindEffect::OnExit() {
  KillTween();
  Sequence& blinds = NewSequence(*this);
  int k = 0;
  // Runs from the last slat back to the first; k counts null entries too, so the stagger keeps its
  // gaps.
  for (auto it = cellList.rbegin(); it != cellList.rend(); ++it, ++k) {
    Image* slat = *it;
    if (!slat) continue;
    slat->Owner().rotation = {0, 0, 0};
    blinds.Insert(static_cast<float>(k) * SlatStagger,
                  DoRotate(slat->Owner(), {0, EdgeOn, 0}, TurnSeconds));
  }
  blinds.OnComplete([this] { OnExitComplete(); });
  tweener = blinds;
}

void BlindEffect::OnEnterComplete() {
  // The callback runs while the slats still face front, so whatever it swaps behind them is in
  // place before OnExit turns them away.
  Run(onEnterComplete);
  OnExit();
}

void BlindEffect::OnExitComplete() {
  Run(onExitComplete);
  Owner().Destroy();
}

// Called before a new sequence is built, so that two never turn the same slats at once.
void BlindEffect::KillTween() {
  if (Tween* running = tweener) running->Kill();
  tweener = nullptr;
}

}  // namespace mirelune
