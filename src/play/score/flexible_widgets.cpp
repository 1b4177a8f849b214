/*
 * Shows the progress of a scored play and its hints. The bottom bar keeps its own counts, while
 * the star bar keeps none and computes its fill and lit stars from the LevelRecorder handed to
 * Init. Stars light up only when the bar has finished moving. Guides are made from templates, rise
 * into view, and leave on a tap or when the controller closes them.
 */
#include "play/score/flexible_widgets.h"

#include <fmt/format.h>

#include "catalog/progress/chapter_progress_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/particles.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/progress_bar.h"

namespace mirelune {

// The bar.

void FlexibleBottomBar::Init() {
  wrongCount = correctCount = 0;
  for (const Ref<Node>& mark : wrongImgs) {
    if (mark) mark->SetActive(false);
  }
  WriteCount();
}

void FlexibleBottomBar::WriteCount() {
  if (Text* count = wrongTxt) count->text = fmt::format("x {}", correctCount);
}

void FlexibleBottomBar::Correct() {
  ++correctCount;
  WriteCount();
}

void FlexibleBottomBar::Wrong() {
  // Marks light from the last to the first: with three marks the indexes are 2, 1 and 0. A fourth
  // wrong tap gives -1 and is only counted.
  const int index = static_cast<int>(wrongImgs.size()) - wrongCount - 1;
  if (index >= 0 && wrongImgs[index]) wrongImgs[index]->SetActive(true);
  ++wrongCount;
}

void FlexibleBottomBar::ChangeNext(int page) {
  Node* dot = selectDot;
  Node* dots = dotParent;
  // A page without a dot of its own leaves the selection where it was.
  if (!dot || !dots || page < 0 || page >= dots->ChildCount()) return;
  dot->SetParent(dots->Child(page), false);
  dot->At({0, 0});
}

// The stars.

void CollectedStar::Init() {
  if (Image* lit = collectedImg) lit->Owner().SetActive(false);
  isCollected = false;
}

void CollectedStar::Collected(int order) {
  // LightStars goes through the earned stars from the first one each time, so this check keeps a
  // lit star from replaying its sound and animation.
  if (isCollected) return;
  isCollected = true;
  SoundManager::ProStar(order);
  Image* lit = collectedImg;
  if (!lit) return;
  Node& node = lit->Owner();
  // Made transparent before the node is switched on, so that the star fades in instead of
  // appearing at full strength.
  lit->color.a = 0;
  node.SetActive(true);
  node.scale = {1, 1};
  // Fade and growth start together, the growth taking 0.2 s; the star then shrinks back in 0.1 s,
  // so the burst comes after about 0.3 s.
  Sequence& sequence = NewSequence(*this);
  sequence.Append(DoFade(*lit, 1, 0.1f));
  sequence.Join(DoScale(node, 2, 0.2f).SetEase(Ease::InSine));
  sequence.Append(DoScale(node, 1, 0.1f).SetEase(Ease::OutSine));
  sequence.AppendCallback([this] {
    if (Particles* burst = particle) burst->Play();
  });
  showTween = sequence;
}

void CollectedStar::OnDestroy() {
  // The sequence's callback uses this star, so it must not outlive it.
  if (Tween* running = showTween) running->Kill();
}

void CollectStarProBar::Init(const LevelRecorder& recorder) {
  // Only a pointer is kept: the recorder must live as long as this bar can still update.
  levelRecorder = &recorder;
  SetValue(false, nullptr);
  for (const Ref<CollectedStar>& star : stars) {
    if (star) star->Init();
  }
  ProgressBar* bar = starProBar;
  const int total = recorder.totalAnswerCount;
  if (!bar || total <= 0) return;
  // Puts a star where the fill will stand when it is earned. With 20 answers, a two-star threshold
  // of 12 and a bar 400 wide, the first star sits at 400 / 20 = 20 and the second at 400 * 0.6 =
  // 240. The third keeps its place from the scene.
  const auto place = [&](int index, float share) {
    if (index >= static_cast<int>(stars.size()) || !stars[index]) return;
    Node& marker = stars[index]->Owner();
    marker.anchoredPosition.x = bar->progressMaxSize * share;
  };
  place(0, 1.0f / static_cast<float>(total));
  place(1, static_cast<float>(recorder.twoStarThreshold) / static_cast<float>(total));
}

void CollectStarProBar::SetValue(bool withAnimation, Action onComplete) {
  ProgressBar* bar = starProBar;
  const LevelRecorder* recorder = levelRecorder;
  if (!bar || !recorder) return;
  // The found share, 8 of 20 giving 0.4; a level without answers gives 0 instead of dividing by
  // zero.
  const float value = recorder->totalAnswerCount > 0
                          ? static_cast<float>(recorder->correctCount) /
                                static_cast<float>(recorder->totalAnswerCount)
                          : 0;
  // The fill may end after this component is gone, and onComplete may itself remove it, so the
  // reference is tested only after onComplete has run.
  const Ref<CollectStarProBar> self(this);
  bar->SetValue({value, MoveSeconds, withAnimation, [self, onComplete = std::move(onComplete)] {
                   Run(onComplete);
                   if (CollectStarProBar* stars = self) stars->LightStars();
                 }});
}

void CollectStarProBar::LightStars() {
  if (!levelRecorder) return;
  for (int i = 0; i < levelRecorder->collectStar && i < static_cast<int>(stars.size()); ++i) {
    if (stars[i]) stars[i]->Collected(i);
  }
}

// The guides.

float FlexibleGuide::HiddenY() const { return -0.5f * Owner().Height(); }

// The template's own position is the target: the guide is first dropped to minus half its height,
// -100 for a height of 200, and then rises. Clearing isClick at the end is what lets taps in.
void FlexibleGuide::PlayComeOverAnimation() {
  Node& node = Owner();
  const Vec2 shown = node.anchoredPosition;
  node.anchoredPosition = {shown.x, HiddenY()};
  DoAnchorPosY(node, shown.y, duration).SetEase(Ease::OutBack).OnComplete([this] {
    isClick = false;
  });
}

void FlexibleGuide::OnPointerClick(const PointerEvent&) {
  if (isClick) return;
  isClick = true;
  PlayGoneAnim([this] { Owner().Destroy(); });
}

// What follows the slide is up to the caller: a tap destroys the guide, CloseGuide just moves it
// out of sight.
void FlexibleGuide::PlayGoneAnim(Action onComplete) {
  DoAnchorPosY(Owner(), HiddenY(), duration)
      .SetEase(Ease::InBack)
      .OnComplete(std::move(onComplete));
}

void FlexibleDoneGuide::OnStart() {
  Node* pointer = arrow;
  if (!pointer) return;
  // The arrow swings without end, so OnDestroy has to kill the tween.
  tween = DoAnchorPosY(*pointer, pointer->anchoredPosition.y - 30, 1)
              .SetEase(Ease::OutSine)
              .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void FlexibleDoneGuide::OnDestroy() {
  if (Tween* running = tween) running->Kill();
}

void FlexibleGuideController::ShowGuide(const Template& guide) {
  Node* at = canvas;
  if (!at || !guide) return;
  FlexibleGuide* made = Instantiate(guide, *at).Need<FlexibleGuide>();
  // Remembers only the newest guide, which is the one CloseGuide will move away.
  flexibleGuide = made;
  if (made) made->PlayComeOverAnimation();
}

void FlexibleGuideController::TryShowDoneGuide() {
  if (CPlayerPrefs::GetInt(DoneGuideKey, 0) == 1) return;
  // The flag is stored before the guide is made, so later finds and later plays skip it.
  CPlayerPrefs::SetInt(DoneGuideKey, 1);
  ShowGuide(doneGuide);
}

void FlexibleGuideController::TryShowNoMoreDiffGuide() { ShowGuide(noMoreDiffGuide); }

void FlexibleGuideController::CloseGuide() {
  if (FlexibleGuide* guide = flexibleGuide) guide->PlayGoneAnim(nullptr);
}

}  // namespace mirelune
