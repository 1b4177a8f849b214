// Jinx's pranks: each change comes at its moment, and the performer leaves when the grin ends.
#include "foundation/widgets/animator_sequence.h"
#include "play/missions/special_level_controller.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Make builds a performer with the grin it needs, and a test then calls Play with a callback that
// stamps changedAt. The tests check that stamp against the start time, and check through alive
// that the performer has destroyed its own node.
class Pranks : public EngineTest {
 protected:
  template <class Performer>
  Performer& Make() {
    Node& node = canvas->AddChild("performer").Fill();
    Performer& performer = node.Add<Performer>();
    Node& clown = node.AddChild("clown").Sized({100, 100});
    LevelClown& grin = clown.Add<LevelClown>();
    grin.clown = clown.Add<FadeGroup>();
    grin.face = clown.AddChild("face").Sized({100, 100});
    performer.levelClown = grin;
    alive = node;
    return performer;
  }

  Ref<Node> alive;
  // Negative until the change callback runs, so a test can tell "not yet" from a change at time
  // zero.
  double changedAt = -1;
};

TEST_F(Pranks, TheGreyPrankChangesThePictureAfterTwoSecondsAndLeavesAfterItsGrin) {
  auto& performer = Make<GrayPerfomer>();
  performer.leftArm = canvas->AddChild("arm");
  Node& splash = performer.Owner().AddChild("splash").Hidden();
  splash.Add<Image>();
  AnimatorSequence& frames = splash.Add<AnimatorSequence>();
  frames.sprites = {Sprite(Bitmap{2, 2}), Sprite(Bitmap{2, 2})};
  frames.fps = 0.12f;
  performer.animationSeq = frames;
  performer.Play([this] { changedAt = Time::Now(); }, nullptr, *canvas);
  const double start = Time::Now();
  Wait(2.0);
  EXPECT_LT(changedAt, 0);
  // The waits bracket both moments: at 2.12 seconds the picture has changed but the performer is
  // still there, and by 2.22 it is gone.
  Wait(0.12);
  EXPECT_NEAR(changedAt - start, 2.1, 0.02);
  EXPECT_TRUE(alive);
  Wait(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Pranks, TheMirrorPrankTurnsThePictureAtOnePointSixEight) {
  auto& performer = Make<TurnPerformer>();
  performer.Play([this] { changedAt = Time::Now(); }, nullptr);
  const double start = Time::Now();
  Wait(2.3);
  // The callback records its own time, so one long wait is enough to check the moment of the
  // change and the departure after it.
  EXPECT_NEAR(changedAt - start, 1.68, 0.02);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace mirelune
