// The chapters' openings and endings, played on the level screen's clock.
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "foundation/events/game_events.h"
#include "story/openings/opening.h"
#include "story/openings/opening_clues.h"
#include "story/openings/story_ending.h"
#include "story_test.h"

namespace mirelune {
namespace {

using story::Opening;
using story::StoryEnding;

class Openings : public StoryTest {
 protected:
  void SetUp() override {
    Start();
    canvas = &Stage::Current().SceneRoot().AddChild("Canvas");
    canvas->Add<Canvas>().sortingLayer = SortingLayer::Overlay;
    GameEvents::Current().OpeningOutEvent.Add(*canvas->Get<Canvas>(), [this] { ++outs; });
  }

  bool Shown() { return canvas->FindChild("Opening") != nullptr; }

  // Steps until the opening has gone; the seconds it took.
  double UntilGone(double most) {
    double waited = 0;
    while (Shown() && waited < most) {
      player->Wait(0.05);
      waited += 0.05;
    }
    return waited;
  }

  Node* canvas = nullptr;
  int outs = 0;
  int completed = 0;
};

TEST_F(Openings, AChapterWithoutAnOpeningShowsNothing) {
  EXPECT_FALSE(Opening::Show(*canvas, 99, 1, [&] { ++completed; }));
  EXPECT_FALSE(Shown());
  player->Wait(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(Openings, LeftAloneItReadsForTenSecondsAfterItsTitleAndBoxArrive) {
  ASSERT_TRUE(Opening::Show(*canvas, 5, 1, [&] { ++completed; }));
  // Three characters who stay: 0.35 s of fade, then 0.45 s in and 3 s of stay each; then the title
  // and the box.
  player->Wait(10.6);
  EXPECT_FALSE(canvas->FindBelow("titleRectT")->IsActive());
  player->Wait(0.2);
  EXPECT_TRUE(canvas->FindBelow("titleRectT")->IsActive());
  player->Wait(10.2);
  EXPECT_EQ(outs, 0);
  player->Wait(0.3);
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(UntilGone(5), 2.1, 0.1);
  EXPECT_EQ(completed, 1);
}

TEST_F(Openings, ASkipLeavesAtOnceAndOnlyOnce) {
  ASSERT_TRUE(Opening::Show(*canvas, 4, 1, [&] { ++completed; }));
  player->Wait(2);
  player->Tap("OnSkip");
  EXPECT_EQ(outs, 1);
  player->Wait(0.6);
  player->Tap("OnSkip");
  EXPECT_EQ(outs, 1);
  EXPECT_NEAR(UntilGone(5), 2.1 - 0.6, 0.1);
  EXPECT_FALSE(canvas->FindBelow("titleRectT")) << "the title never dropped in";
  player->Wait(12);  // Past the read the skip cut short.
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(Openings, ASpinningDecorationStartsTurnedAndStopsOnceRoundAgain) {
  ASSERT_TRUE(Opening::Show(*canvas, 2, 1, nullptr));
  player->Wait(0.05);
  const std::vector<story::OpeningClues*> spinning =
      canvas->GetAllInChildren<story::OpeningClues>();
  ASSERT_FALSE(spinning.empty());
  const story::OpeningClues& envelope = *spinning.front();
  EXPECT_FLOAT_EQ(envelope.Owner().rotation.z, 120);
  player->Wait(envelope.showDelay + 0.5);
  EXPECT_EQ(envelope.rotationState, 2);
  EXPECT_GE(envelope.tmpAngle, 360);
  EXPECT_LT(envelope.tmpAngle, 360 + envelope.rotateSpeed / 30);  // Stopped within a frame.
}

TEST_F(Openings, AnEndingPlaysByItselfAndThenLetsTheLevelGoOn) {
  for (const int chapter : {1, 6}) {
    SCOPED_TRACE(chapter);
    int done = 0;
    ASSERT_TRUE(StoryEnding::Show(chapter, [&] { ++done; }));
    player->Wait(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Stage::Current().SceneRoot().FindBelow("Ending"));
    player->Wait(chapter == 6 ? 16 : 8);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Stage::Current().SceneRoot().FindBelow("Ending"));
  }
  EXPECT_FALSE(StoryEnding::Show(7, nullptr));
}

}  // namespace
}  // namespace mirelune
