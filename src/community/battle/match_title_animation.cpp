/*
 * Runs two looping animations tied to their components' life. An arrow crosses its mask again and
 * again, delayed by its index so that a row of them follows one another. The title gets a changing
 * number of dots from a repeating task, which stops when the component is disabled and resumes
 * when it is enabled.
 */
#include "community/battle/match_title_animation.h"

#include "engine/tween/tweens.h"

namespace mirelune {

void BattleArrowAnim::OnCreate() {
  // speed is the seconds one pass takes: 3 s over 6 arrows puts 0.5 s between neighbours.
  interval = speed / static_cast<float>(count);
  const float mask = maskRect ? maskRect->Width() : 0;
  const float width = arrow ? arrow->Owner().Width() : 0;
  // With a mask 300 wide and an arrow 60 wide, the pass runs from -180 to 180.
  startPos = {-(mask + width) / 2, 0};
  endPos = {(mask + width) / 2, 0};
  if (Image* image = arrow) image->Owner().anchoredPosition = startPos;
}

void BattleArrowAnim::Stop() {
  if (Tween* running = sequence) running->Kill();
  sequence = nullptr;
}

void BattleArrowAnim::OnEnable() {
  Image* image = arrow;
  if (!image) return;
  image->Owner().anchoredPosition = startPos;
  Stop();
  Tasks::After(*this, interval * static_cast<float>(index), [this] {
    Image* image = arrow;
    // The arrow may be gone or hidden by the time the delay ends, so both are checked again.
    if (!image || !Owner().IsShown()) return;
    Node& moving = image->Owner();
    Sequence& pass = NewSequence(*this);
    // Each loop begins by putting the arrow back, as the move leaves it at endPos.
    pass.AppendCallback([this, &moving] { moving.anchoredPosition = startPos; });
    pass.Append(DoAnchorPos(moving, endPos, speed).SetEase(Ease::Linear));
    pass.SetLoops(Tween::Forever);
    sequence = pass;
  });
}

void BattleArrowAnim::OnDestroy() { Stop(); }

void MatchTitleAnimation::OnStart() {
  if (!titleInfo) titleInfo = Owner().Need<Text>();
  if (Text* text = titleInfo) title = text->text;
  arr = {".", "..", "...", ""};
  started = true;
  StartTimer();
}

void MatchTitleAnimation::OnEnable() {
  // An enable before OnStart is skipped, because title and arr are not filled yet; OnStart starts
  // the timer itself.
  if (started) StartTimer();
}

void MatchTitleAnimation::OnDisable() {
  if (Task* running = timer) running->Cancel();
  timer = nullptr;
}

void MatchTitleAnimation::StartTimer() {
  // Keeps a second task from running beside the first and doubling the pace.
  if (timer) return;
  timer = &Tasks::Every(*this, tiemr, [this] {
    // index is raised before use, so the first change shows two dots, then three, none and one.
    ++index;
    if (Text* text = titleInfo) text->text = title + arr[index % 4];
  });
}

}  // namespace mirelune
