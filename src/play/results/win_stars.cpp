/*
 * Animates earned stars from landing to collection. SetStars drops them one at a time onto the
 * panel, and each landing starts that star's WinStarAnim, which glows once and then breathes until
 * cleared. CollectStarAnimation stops those effects and sends the earned stars along a curve to
 * the progress position, where they are destroyed. SetStars has to run first, because the
 * collection relies on the count it stores.
 */
#include "play/results/win_stars.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_manager.h"

namespace mirelune {

// Returns the frame to full opacity, normal size and the star's own rotation. The glow leaves it
// enlarged and transparent, so every new glow needs this first.
void WinStarAnim::ResetFrame() {
  Image* frame = starFrame;
  if (!frame) return;
  Node& node = frame->Owner();
  node.SetActive(true);
  frame->color.a = 1;
  if (Image* shape = star) node.rotation = shape->Owner().rotation;
  node.scale = {1, 1};
}

void WinStarAnim::PlayParticle() {
  if (Particles* burst = bigParticle) burst->Play();
  ResetFrame();
  Sequence& glow = NewSequence(*this);
  if (Image* frame = starFrame) {
    glow.Append(DoScale(frame->Owner(), GlowScale, GlowSeconds).SetEase(Ease::OutCubic));
    glow.Join(DoFade(*frame, 0, GlowSeconds).SetEase(Ease::OutCubic));
  }
  // The empty inner sequence acts as a timer: breathing begins one second in, while the
  // three-second glow is still fading.
  glow.Insert(1, Tweens::NewSequence(*this).OnComplete([this] { PlayBreatheAnimation(); }));
  particleSequence = glow;
}

void WinStarAnim::PlayBreatheAnimation() {
  if (!IsAlive() || !star) return;
  Node& shape = star->Owner();
  // The resting size is read once, before the loop, so every breath goes to 1.1 times that size
  // and back without the star growing from loop to loop.
  const Vec2 rest = shape.scale;
  Sequence& breathe = NewSequence(*this);
  breathe.Append(DoScale(shape, rest * 1.1f, 0.5f).SetEase(Ease::OutCubic));
  breathe.Append(DoScale(shape, rest, 0.2f).SetEase(Ease::OutBack, 10));
  breathe.AppendCallback([this] {
    if (Particles* sparks = particle) sparks->Play();
    ResetFrame();
  });
  if (Image* frame = starFrame) {
    Node& node = frame->Owner();
    breathe.Append(DoScale(node, GlowScale, GlowSeconds).SetEase(Ease::OutCubic));
    breathe.Join(DoFade(*frame, 0, GlowSeconds).SetEase(Ease::OutCubic));
    // The frame turns 10 degrees during each glow. ResetFrame realigns it with the star on the
    // next pass, so the turns do not add up.
    breathe.Join(DoTurnBy(node, 10, GlowSeconds).SetEase(Ease::OutCubic));
  }
  // The loop has no end of its own; Clear has to kill it.
  breathe.SetLoops(Tween::Forever);
  mainSequence = breathe;
}

void WinStarAnim::Clear() {
  for (Particles* effect : {particle.Get(), bigParticle.Get()}) {
    if (effect) effect->Stop(true);
  }
  // Killing particleSequence matters as well as the loop, since it may still be waiting to start
  // the breathing.
  for (Tween* tween : {mainSequence.Get(), particleSequence.Get()}) {
    if (tween) tween->Kill();
  }
  if (Image* shape = star) Tweens::KillAll(shape->Owner());
  if (Image* frame = starFrame) frame->Owner().SetActive(false);
}

void WinDialogAnimation::SetStars(int count) {
  star = count;
  // Must be read before the loop below enlarges the stars. The first star's size becomes the
  // landing size of them all.
  if (!stars.empty() && stars.front()) starSourceScale = stars.front()->Owner().scale;
  const Vec2 screen = Camera::Main().ScreenPixels();
  // On a 1080 by 1920 screen this gives 1920 / 1080 * 1080 * 0.75 = 1440.
  const float reach = screen.y / screen.x * 1080 * 0.75f;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    Image* image = stars[i];
    if (!image) continue;
    Node& node = image->Owner();
    // The first three stars get 32, 0 and -32 degrees. With a reach of 1440, the middle one starts
    // 1440 away and the outer two about 1201.
    const float degrees = 32 - 32.f * static_cast<float>(i);
    // The distance shrinks by the cosine of the angle taken as radians, as the page always did.
    const float along = std::cos(degrees) * reach;
    node.SetActive(false);
    node.anchoredPosition = Vec2::FromAngle(degrees + 90) * along;
    node.scale = node.scale * StartScale;
  }

  Sequence& landing = NewSequence(*this);
  landing.AppendInterval(0.5f);
  // A count above the number of stars is cut to the list, and stars beyond the count stay hidden.
  for (int j = 0; j < count && j < static_cast<int>(stars.size()); ++j) {
    Image* image = stars[j];
    if (!image) continue;
    Node& node = image->Owner();
    // This runs while the sequence is being built, so earned stars are already active at their
    // starting points as they wait their turn.
    node.SetActive(true);
    landing.AppendCallback([j] { SoundManager::WinStar(j); });
    landing.Append(DoAnchorPos(node, {0, 0}, 0.075f).SetEase(Ease::OutBack));
    const Ref<WinStarAnim> glow = j < static_cast<int>(starAnim.size()) ? starAnim[j] : nullptr;
    landing.Join(DoScale(node, starSourceScale, 0.2f).OnComplete([this, glow] {
      if (WinStarAnim* anim = glow) anim->PlayParticle();
      if (Node* panel = tileGroup) {
        DoShakeAnchorPos(*panel, 0.3f, {.strength = {30, 30}, .vibrato = 30, .randomness = 90});
      }
    }));
    // The 0.2 second scaling outlasts the 0.075 second move, so with this pause the stars land
    // half a second apart.
    landing.AppendInterval(0.3f);
  }
  starSequence = landing;
}

void WinDialogAnimation::CollectStarAnimation(Action onComplete) {
  Sequence& collect = NewSequence(*this);
  collect.InsertCallback(0.3f, [] { SoundManager::CollectStar(); });
  const Vec2 to = proStarPos ? proStarPos->WorldPosition() : Vec2();
  for (std::size_t i = 0; i < starAnim.size(); ++i) {
    WinStarAnim* anim = starAnim[i];
    if (!anim) continue;
    // Breathing must stop before the flight, or its loop would keep writing the star's scale while
    // the flight shrinks it.
    anim->Clear();
    Image* image = i < stars.size() ? stars[i].Get() : nullptr;
    if (!image) continue;
    if (static_cast<int>(i) < star) {
      // The callback runs later, so it keeps a reference and checks again that the star still
      // exists.
      const Ref<Image> flying = image;
      collect.InsertCallback(0.2f * static_cast<float>(i), [this, flying, to] {
        if (Image* shape = flying) SingleStarCollected(*shape, to);
      });
    } else {
      image->Owner().SetActive(false);
    }
  }
  // Each flight takes a 0.3 second wait plus 0.8 seconds of travel. With three stars the last is
  // released at 0.4, so completion comes at 1.5, as it arrives.
  collect.AppendInterval(1.1f);
  collect.OnComplete(std::move(onComplete));
  starSequence = collect;
}

void WinDialogAnimation::SingleStarCollected(Image& image, Vec2 to) {
  Node& node = image.Owner();
  const Vec2 from = node.WorldPosition();
  const std::vector<Vec2> path = GetBeizerList(from, {from.x - 2, 0}, to, PathPoints);
  DoTurnBy(node, -80, 0.3f).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
  Sequence& flight = NewSequence(node);
  flight.AppendInterval(0.3f);
  flight.Append(DoScale(node, 0.3f, 0.8f));
  flight.Join(DoPath(node, path, 0.8f).SetEase(Ease::Linear));
  // The star is gone for good after this, so the page cannot land or collect it a second time.
  flight.AppendCallback([&node] { node.Destroy(); });
}

std::vector<Vec2> WinDialogAnimation::GetBeizerList(Vec2 start, Vec2 control, Vec2 end,
                                                    int segmentNum) {
  std::vector<Vec2> points;
  // Counting starts at 1, so the path leaves out the starting point, where the star already is,
  // and its last point is exactly the end. A segment count of zero or less gives an empty path.
  for (int k = 1; k <= segmentNum; ++k) {
    points.push_back(
        CalculateCubicBezierPoint(static_cast<float>(k) / segmentNum, start, control, end));
  }
  return points;
}

// Despite the name, this is the quadratic curve with one control point. At t = 0.5 the weights are
// 0.25, 0.5 and 0.25.
Vec2 WinDialogAnimation::CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void WinDialogAnimation::OnDestroy() {
  if (Tween* sequence = starSequence) sequence->Kill();
}

}  // namespace mirelune
