// Taps on the two pictures of a level: what counts as a find, a miss or nothing, and the events
// that the controller hears.
#include <gmock/gmock.h>

#include "foundation/events/game_events.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

using testing::ElementsAre;

// MakePicture builds a tappable picture from a list of answers, and Listen records what the shared
// GameEvents report as answers are matched. Tests either call MatchAnswer with a point in picture
// coordinates or send real taps through the pointer. The areas work on the caller's own answers,
// so a test can read Matched from its vector afterwards.
class Pictures : public EngineTest {
 protected:
  // A bare picture of the level's size, with one overlay per answer.
  template <class Area = PictureArea>
  Area& MakePicture(std::vector<PictureAnswer*> list) {
    Node& picture = canvas->AddChild("picture").Sized({1024, 700});
    picture.Add<Image>().takesHits = true;
    Area& area = picture.Add<Area>();
    for (PictureAnswer* answer : list) {
      // Overlays are added in list order, so diffItems[i] belongs to answer i.
      Node& overlay = picture.AddChild("diff").Sized({60, 60}).At(answer->Position);
      overlay.Add<Image>();
      area.diffItems.emplace_back(overlay.Add<DiffItem>());
    }
    area.correctMarkPrefab = [](Node& at) -> Node& { return at.AddChild("mark").Sized({10, 10}); };
    area.SetAnswers(1, list, 0, false);
    return area;
  }

  void Listen() {
    GameEvents& events = GameEvents::Current();
    // The order reported is one-based: the answer with Order 0 arrives as 1. Finds, blocks and the
    // win share the heard list so that their sequence can be checked.
    events.ClickMatchedEvent.Add(listener, [this](int order) { found.push_back(order); });
    events.ClickWrongEvent.Add(listener, [this] { ++wrong; });
    events.GameWinEvent.Add(listener, [this] { heard.emplace_back("win"); });
    events.CreateBlockEvent.Add(listener, [this] { heard.emplace_back("block"); });
    events.ClickMatchedPositionEvent.Add(listener, [this](const AnswerPosition& at) {
      heard.push_back("found " + std::to_string(at.Order));
    });
  }

  // The pointers lead into the caller's vector, which has to outlive the area and must not grow
  // while the area uses it.
  std::vector<PictureAnswer*> Pointers(std::vector<PictureAnswer>& answers) {
    std::vector<PictureAnswer*> list;
    list.reserve(answers.size());
    for (PictureAnswer& answer : answers) list.push_back(&answer);
    return list;
  }

  // Five differences 200 units apart across the middle.
  static std::vector<PictureAnswer> FiveInARow() {
    std::vector<PictureAnswer> answers;
    answers.reserve(5);
    // The x positions run -400, -200, 0, 200, 400. At 200 apart, no tap lies within reach of two
    // differences.
    for (int i = 0; i < 5; ++i) answers.push_back({{-400.f + 200 * i, 0}, i});
    return answers;
  }

  struct Listener : Object {
  } listener;
  std::vector<int> found;
  std::vector<std::string> heard;
  int wrong = 0;
};

TEST_F(Pictures, ATapCountsWithinOneHundredUnitsOfADifference) {
  struct Case {
    Vec2 tap;
    MatchResult result = MatchResult::Wrong;
  };
  // The reach is a circle with its rim excluded: exactly 100 misses, and so does (80, 80), which
  // is 113 away although each coordinate is below 100.
  for (const Case& c : {Case{{99.9f, 0}, MatchResult::Correct}, Case{{100, 0}, MatchResult::Wrong},
                        Case{{0, -99}, MatchResult::Correct}, Case{{80, 80}, MatchResult::Wrong}}) {
    std::vector<PictureAnswer> answers{{{0, 0}, 0}};
    PictureArea& area = MakePicture(Pointers(answers));
    EXPECT_EQ(area.MatchAnswer(c.tap), c.result) << c.tap.x << ", " << c.tap.y;
    // The area holds pointers into this round's answers, so it goes before they do.
    area.Owner().Destroy();
  }
}

TEST_F(Pictures, AnUnfoundDifferenceWinsOverAFoundOneAndTheEarlierOverTheLater) {
  std::vector<PictureAnswer> answers{{{0, 0}, 0}, {{150, 0}, 1}, {{60, 0}, 2}};
  PictureArea& area = MakePicture(Pointers(answers));
  Listen();
  Step();
  // The third answer is only 15 away and the first is 75, so list order decides among unfound
  // answers in reach, not distance.
  EXPECT_EQ(area.MatchAnswer({75, 0}), MatchResult::Correct);  // Half-way: the first in the list.
  // Answer 0 is found by now and answer 1 is 150 away, which leaves the answer at 60 and reports
  // order 3.
  EXPECT_EQ(area.MatchAnswer({0, 0}), MatchResult::Correct);   // The found one lies nearer.
  EXPECT_EQ(area.MatchAnswer({0, 0}), MatchResult::AlreadyMatched);  // Costs nothing.
  EXPECT_EQ(area.MatchAnswer({150, 0}), MatchResult::Correct);
  EXPECT_THAT(found, ElementsAre(1, 3, 2));
}

TEST_F(Pictures, RealTapsFindMarkAndPenaliseThroughThePointer) {
  std::vector<PictureAnswer> answers{{{0, 0}, 0}, {{300, 0}, 1}};
  PictureArea& area = MakePicture(Pointers(answers));
  Listen();
  Step();
  const Vec2 middle = Canvas::ReferenceResolution / 2;
  Tap(middle);
  Tap(middle);  // Found already: no penalty, no event.
  Tap(middle + Vec2(0, 200));
  // The finger goes down right on the unfound second difference, so a plain tap would count as a
  // find. The slide of 21 cancels it without making it a miss.
  Finger(InputEvent::Kind::Down, middle + Vec2(300, 0));
  Finger(InputEvent::Kind::Move, middle + Vec2(300, 21));
  Finger(InputEvent::Kind::Up, middle + Vec2(300, 21));  // Slid too far: nothing.
  EXPECT_THAT(found, ElementsAre(1));
  EXPECT_EQ(wrong, 1);
  EXPECT_EQ(area.GetCorrects().size(), 1u);
  EXPECT_THAT(heard, ElementsAre("found 1"));
  area.BlockClick(true);
  // This difference is still unfound; only the block keeps the tap from counting.
  Tap(middle + Vec2(300, 0));
  EXPECT_THAT(found, ElementsAre(1));
}

TEST_F(Pictures, EverySecondFindOnOnePictureThrowsABlockButNeverTheWinningOne) {
  std::vector<PictureAnswer> answers = FiveInARow();
  PictureArea& area = MakePicture(Pointers(answers));
  Listen();
  Step();
  for (int i = 0; i < 5; ++i) Tap(Canvas::ReferenceResolution / 2 + answers[i].Position);
  EXPECT_THAT(heard, ElementsAre("found 1", "found 2", "block", "found 3", "found 4", "block",
                                 "found 5", "win"));
  // The winning find is left out of this count, so five finds leave it at 4.
  EXPECT_EQ(area.CorrectTime, 4);
}

TEST_F(Pictures, EachDifferenceIsAlteredInExactlyOnePictureByItsBit) {
  std::vector<PictureAnswer> answers = FiveInARow();
  for (int random : {0, 31, 0b10110}) {
    PictureArea& up = MakePicture(Pointers(answers));
    PictureArea& down = MakePicture(Pointers(answers));
    // Both pictures get the same bits and differ in the last argument. With 0b10110, bits 1, 2 and
    // 4 are set: the upper picture shows overlays 0 and 3, the lower one shows 1, 2 and 4.
    up.SetAnswers(1, Pointers(answers), random, false);
    down.SetAnswers(1, Pointers(answers), random, true);
    for (int i = 0; i < 5; ++i) {
      const bool upperAltered = (random >> i) & 1;
      // Without an altered picture an overlay is what the altered picture lacks.
      EXPECT_EQ(up.diffItems[i]->Owner().IsActive(), !upperAltered) << random << " " << i;
      EXPECT_EQ(down.diffItems[i]->Owner().IsActive(), upperAltered) << random << " " << i;
    }
    up.Owner().Destroy();
    down.Owner().Destroy();
  }
}

TEST_F(Pictures, APairOfTheSameItemIsTwoHitsAtOnePlace) {
  std::vector<PictureAnswer> upper{{{-300, 0}, 0}, {{300, 0}, 1}};
  std::vector<PictureAnswer> lower{{{-200, 100}, 0}, {{200, -100}, 1}, {{0, 0}, 2}};
  auto& up = MakePicture<FindSameArea>(Pointers(upper));
  auto& down = MakePicture<FindSameArea>(Pointers(lower));
  // Each area needs the other, since a pair can be completed from either side.
  up.partner = down;
  down.partner = up;
  Listen();
  Step();

  EXPECT_EQ(up.MatchAnswer({-300, 0}), MatchResult::Correct);
  // The first hit already returns Correct, but Matched is set on both answers only when the
  // partner's item with the same order is hit.
  EXPECT_FALSE(upper[0].Matched);  // Half a pair.
  EXPECT_EQ(down.MatchAnswer({-200, 100}), MatchResult::Correct);
  EXPECT_TRUE(upper[0].Matched);
  EXPECT_TRUE(lower[0].Matched);

  // The third item of the lower picture has no partner above: it completes nothing.
  EXPECT_EQ(down.MatchAnswer({0, 0}), MatchResult::Correct);
  // Still Correct rather than AlreadyMatched, because an item without a partner never becomes
  // Matched.
  EXPECT_EQ(down.MatchAnswer({0, 0}), MatchResult::Correct);
  EXPECT_FALSE(lower[2].Matched);
  // -1 on both sides means that no half pair is left waiting.
  EXPECT_EQ(up.matchOrder, -1);
  EXPECT_EQ(down.matchOrder, -1);
}

}  // namespace
}  // namespace mirelune
