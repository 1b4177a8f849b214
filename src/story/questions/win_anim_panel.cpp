/*
 * Drives three separate animations that share no state. The crowd steps through its sprites on a
 * timer, the correct mark fills its ring frame by frame while a light fades in and out, and the
 * ready-go overlay swaps two nodes through a tween sequence.
 */
#include "story/questions/win_anim_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_manager.h"

namespace mirelune {

void WinAnimPanel::OnStart() {
  initalIndex.clear();
  for (Image* figure : mans) {
    const int index = Rng().Range(0, 2);
    // An index is stored even for an empty figure, so both lists stay in step.
    initalIndex.push_back(index);
    if (figure && index < static_cast<int>(mansSprite.size())) figure->sprite = mansSprite[index];
  }
}

void WinAnimPanel::OnUpdate() {
  timer += Time::Delta();
  if (timer < FrameSeconds || mansSprite.empty()) return;
  // The timer restarts from zero, so a frame of 0.35 s still moves the figures on by one picture,
  // not three.
  timer = 0;
  for (std::size_t i = 0; i < mans.size() && i < initalIndex.size(); ++i) {
    // Wraps round: with three sprites, index 2 is followed by 0.
    initalIndex[i] = (initalIndex[i] + 1) % static_cast<int>(mansSprite.size());
    if (Image* figure = mans[i]) figure->sprite = mansSprite[initalIndex[i]];
  }
}

void NewModeCorrectAnim::OnStart() {
  Play();
  SoundManager::RightSound();
  Image* glow = light;
  if (!glow) return;
  Sequence& shine = NewSequence(*this);
  shine.Append(DoFade(*glow, 1, LightInSeconds));
  shine.AppendInterval(LightStays);
  shine.Append(DoFade(*glow, 0, LightOutSeconds));
}

void NewModeCorrectAnim::Play() {
  if (Image* circle = circleImg) circle->fillAmount = 0;
  isStart = true;
}

void NewModeCorrectAnim::Stop() {
  if (Image* circle = circleImg) circle->fillAmount = 1;
  isStart = false;
}

void NewModeCorrectAnim::OnUpdate() {
  timeCounter += Time::Delta() * speed;
  Image* circle = circleImg;
  if (!isStart || !circle) return;
  // The growing sine makes the ring speed up. At speed 1 and 0.02 s a frame, the first steps are
  // about 0.02, 0.04 and 0.06. The clamp stops it at exactly 1, which ends the run.
  circle->fillAmount = std::clamp(circle->fillAmount + std::sin(timeCounter), 0.0f, 1.0f);
  if (circle->fillAmount >= 1) isStart = false;
}

void ReadyGoAnim::OnStart() {
  Node* first = ready;
  Node* second = go;
  if (second) second->SetActive(false);
  if (first) {
    first->scale = {0, 0};
    DoScale(*first, 1, PopSeconds).SetEase(Ease::OutBack);
  }
  Sequence& swap = NewSequence(*this);
  // The swap comes at 1.6 s and its pop ends at 1.95 s, before SwitchToQuestion removes the
  // overlay after 3 s.
  swap.AppendInterval(GoAt);
  swap.AppendCallback([this] {
    if (Node* shown = ready) shown->SetActive(false);
    Node* next = go;
    if (!next) return;
    next->SetActive(true);
    next->scale = {0, 0};
    DoScale(*next, 1, PopSeconds).SetEase(Ease::OutBack);
  });
}

}  // namespace mirelune
