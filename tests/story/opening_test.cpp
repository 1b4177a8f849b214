// The chapters' openings and endings, played on the level screen's clock.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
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

// Every ending plays by itself, keeps each line up whole for as long as a young reader needs (at
// 150 words a minute, 0.4 s a word), and then lets the level go on.
TEST_F(Openings, AnEndingLetsEachLineBeReadAndThenLetsTheLevelGoOn) {
  constexpr double SecondsPerWord = 0.4;
  constexpr double Step = 0.05;
  for (int chapter = 1; chapter <= 6; ++chapter) {
    SCOPED_TRACE(chapter);
    int done = 0;
    ASSERT_TRUE(StoryEnding::Show(chapter, [&] { ++done; }));
    Node* ending = Stage::Current().SceneRoot().FindBelow("Ending");
    ASSERT_NE(ending, nullptr);
    const Text& words = *ending->FindBelow("words")->Get<Text>();
    const FadeGroup& fade = *ending->Get<FadeGroup>();
    // What the box said, in order, and how long each stood in full view.
    std::vector<std::pair<std::string, double>> said;
    for (double waited = 0; !done && waited < 60; waited += Step) {
      player->Wait(Step);
      if (done) break;
      if (said.empty() || said.back().first != words.text) said.emplace_back(words.text, 0);
      if (fade.alpha >= 1) said.back().second += Step;
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Stage::Current().SceneRoot().FindBelow("Ending"));
    // A line being typed out is a beginning of what follows it; the whole lines are the rest.
    std::vector<std::pair<std::string, double>> lines;
    for (std::size_t i = 0; i < said.size(); ++i) {
      const bool typing = i + 1 < said.size() && said[i + 1].first.starts_with(said[i].first);
      if (!typing && !said[i].first.empty()) lines.push_back(said[i]);
    }
    EXPECT_FALSE(lines.empty());
    for (const auto& [line, seconds] : lines) {
      const auto count = 1 + std::count(line.begin(), line.end(), ' ');
      EXPECT_GE(seconds, SecondsPerWord * static_cast<double>(count)) << line;
    }
  }
  EXPECT_FALSE(StoryEnding::Show(7, nullptr));
}

}  // namespace
}  // namespace mirelune
