/*
 * Animates the change from one pair of pictures to the next. ShowNextLevelAni picks one of two
 * leaving movements at random, joins the arrival of the new pair to the same sequence and hangs
 * the completion callback on it. The caller must already have put the new pictures at their
 * starting points, because these are where the arrival begins and what the pushing movement
 * mirrors.
 */
#include "community/battle/challenge_level_animation.h"

#include "engine/core/services.h"
#include "engine/device.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace mirelune {
namespace {

// The one animation of the run, with its two builders made once.
struct SharedAnimation {
  std::unique_ptr<ChallengeLevelAnimation> ani;
};

}  // namespace

void ChallengeLevelAnimation::ShowAnimation(Node& old1, Node& old2, Node& upRect, Node& downRect,
                                            Action onCompleted) {
  auto& shared = PerRun<SharedAnimation>().ani;
  if (!shared) shared = std::make_unique<ChallengeLevelAnimation>();
  shared->ShowNextLevelAni(old1, old2, upRect, downRect, std::move(onCompleted));
}

Vec2 ChallengeLevelAnimation::GetAnchoredPosiotion(const Node& rect) {
  int a = 0, b = 0;
  // Draws again while both are 0, which would leave the picture on its place. For a 400 by 300
  // picture, a = -1 and b = 1 give an offset of (-400, 300).
  while (a == 0 && b == 0) {
    a = Rng().Range(-1, 2);
    b = Rng().Range(0, 2);
  }
  const Vec2 size = rect.Size();
  return rect.anchoredPosition +
         Vec2(size.x * static_cast<float>(a), size.y * static_cast<float>(b));
}

void ChallengeLevelAnimation::AnimationInit() {
  // Both builders are set together, so the first one stands for the pair. They capture this, so
  // the object must stay where it is; the shared one is held by pointer.
  if (funcs[0]) return;
  funcs[0] = [this](Node& o1, Node& o2, Node& up, Node& down) -> Sequence& {
    return RandomTween1(o1, o2, up, down);
  };
  funcs[1] = [this](Node& o1, Node& o2, Node& up, Node& down) -> Sequence& {
    return RandomTween2(o1, o2, up, down);
  };
}

void ChallengeLevelAnimation::ShowNextLevelAni(Node& old1, Node& old2, Node& upRect, Node& downRect,
                                               Action onCompleted) {
  AnimationInit();
  // Range leaves out its upper bound, so the index is 0 or 1.
  Sequence& slide = funcs[Rng().Range(0, 2)](old1, old2, upRect, downRect);
  // Joined rather than appended, so the new pictures arrive while the old ones leave. Their target
  // is the zero anchor, whichever side they start from.
  slide.Join(DoAnchorPos(upRect, {0, 0}, duration).SetEase(Ease::InBack, 1));
  slide.Join(DoAnchorPos(downRect, {0, 0}, duration).SetEase(Ease::InBack, 1));
  slide.OnComplete(std::move(onCompleted));
}

Sequence& ChallengeLevelAnimation::RandomTween1(Node& old1, Node& old2, Node& upRect,
                                                Node& downRect) {
  Sequence& leave = NewSequence(upRect);
  // The old picture goes to the mirror of the new one's start: with the new upper picture at (400,
  // 0), the old one is pushed to (-400, 0). The start is read here, before any tween has moved it.
  leave.Append(DoAnchorPos(old1, -upRect.anchoredPosition, duration).SetEase(Ease::InBack, 1));
  leave.Join(DoAnchorPos(old2, -downRect.anchoredPosition, duration).SetEase(Ease::InBack, 1));
  return leave;
}

// The old pictures shrink where they stand, so the lower new picture's position is not needed; the
// parameter keeps the signature of Builder.
Sequence& ChallengeLevelAnimation::RandomTween2(Node& old1, Node& old2, Node& upRect, Node&) {
  Sequence& leave = NewSequence(upRect);
  leave.Append(DoScale(old1, ShrunkScale, duration).SetEase(Ease::InBack));
  leave.Join(DoScale(old2, ShrunkScale, duration).SetEase(Ease::InBack));
  return leave;
}

}  // namespace mirelune
