/*
 * Flies a spark between two world points and reports its landing. Show creates the effect under
 * the scene root, places the spark and hands over to PlayAnim, which builds one sequence of
 * flight, pause, clean-up and callback. If the template can't be instantiated, the callback runs
 * at once, so the caller's flow goes on without the effect.
 */
#include "story/clues/clue_fireworks_anim.h"

#include "engine/device.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "foundation/widgets/get_move_path.h"

namespace mirelune::story {

void ClueFireworksAnim::Show(Vec2 from, Vec2 to, Action onComplete) {
  ClueFireworksAnim* flight =
      InstantiateAt<ClueFireworksAnim>(TemplatePath, Stage::Current().SceneRoot());
  if (!flight) {
    Run(onComplete);
    return;
  }
  Node& spark = flight->spark ? *flight->spark : flight->Owner();
  spark.SetWorldPosition(from);
  flight->PlayAnim(from, to, std::move(onComplete));
}

// The start point is left unnamed because the path begins at the spark's current world position;
// the spark has to be placed beforehand, as Show does.
void ClueFireworksAnim::PlayAnim(Vec2, Vec2 to, Action onComplete) {
  Node& spark = this->spark ? *this->spark : Owner();
  // Hidden for the first 0.4 of the 1.5 seconds, so the spark appears when it is already on its
  // way.
  spark.SetActive(false);
  const ParticleMoveType kind =
      Rng().Range(0, 2) == 1 ? ParticleMoveType::LeftUpSmall : ParticleMoveType::RightUpSmall;
  std::vector<Vec2> path = GetMovePath::GetDiamondMovePath(spark.WorldPosition(), to, kind);
  const Ref<Node> flying = spark;
  const Ref<Node> whole = Owner();
  NewSequence(*this)
      .Append(DoPath(spark, std::move(path), FlightSeconds).SetEase(Ease::OutCubic))
      .InsertCallback(ShowsAfter,
                      [flying] {
                        if (flying) flying->SetActive(true);
                      })
      .AppendInterval(LandingPause)
      .AppendCallback([whole, onComplete = std::move(onComplete)] {
        // Comes 1.5 + 0.15 = 1.65 seconds after the start. The callback runs even if the node has
        // gone by then.
        if (whole) whole->Destroy();
        Run(onComplete);
      });
}

}  // namespace mirelune::story
