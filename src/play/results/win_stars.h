// The stars of the score-mode result page: they land one by one on the panel, glow and breathe,
// and fly off into the chapter's progress bar.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"

namespace mirelune {

class WinStarAnim final : public Component {
 public:
  static constexpr float GlowSeconds = 3;
  static constexpr float GlowScale = 1.5f;

  Wired<Image> star{"star"};
  Wired<Image> starFrame{"starFrame"};
  Wired<Particles> particle{"particle"}, bigParticle{"bigParticle"};

  void PlayParticle();
  void PlayBreatheAnimation();
  void Clear();

 private:
  void OnDestroy() override { Clear(); }
  void ResetFrame();

  Ref<Tween> mainSequence, particleSequence;
};

class WinDialogAnimation final : public Component {
 public:
  static constexpr float StartScale = 2.25f;
  static constexpr int PathPoints = 50;

  Wired<Node> tileGroup{"tileGroup"};
  Wired<Node> proStarPos{"proStarPos"};
  WiredList<Image> stars{"stars"};
  std::vector<Ref<WinStarAnim>> starAnim;
  Vec2 starSourceScale{1, 1};
  int star = 0;

  void SetStars(int count);
  void CollectStarAnimation(Action onComplete);
  void SingleStarCollected(Image& image, Vec2 to);
  static std::vector<Vec2> GetBeizerList(Vec2 start, Vec2 control, Vec2 end, int segmentNum);
  static Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

 private:
  void OnDestroy() override;

  Ref<Tween> starSequence;
};

}  // namespace mirelune
