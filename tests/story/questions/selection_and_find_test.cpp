// The selection question's introduction and its one pick, and the find question's items, clock
// and hint.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "play/hints/hint_effects.h"
#include "question_test.h"
#include "story/questions/game_find_mode.h"
#include "story/questions/game_selection_mode.h"
#include "story/questions/picture_find_area.h"
#include "story/questions/selection_mode_game_area.h"
#include "story/questions/selection_mode_option.h"
#include "story/questions/win_anim_panel.h"

namespace mirelune {
namespace {

using testing::ElementsAre;

class SelectionMode : public QuestionTest {
 protected:
  GameSelectionMode& Mode() { return *Find<GameSelectionMode>(); }
  SelectionModeOption& Option(int number) {
    return *Find<SelectionModeGameArea>()->options.at(number - 1);
  }
  bool Open(int number) { return Option(number).closeImg->Owner().scale.x < 0.5f; }
  std::vector<bool> Opened() { return {Open(1), Open(2), Open(3)}; }
  // Seconds from when the screen started, which is when the introduction starts.
  void WaitTill(double seconds) {
    player->Wait(seconds - clock);
    clock = seconds;
  }
  // The introduction starts with the screen, as the scene change hands over.
  void EnterMarket() {
    Enter(Market);
    clock = 0;
  }
  double clock = 0;
};

TEST_F(SelectionMode, EachOptionIsShownWithItsCaptionBeforeTheQuestionIsAsked) {
  EnterMarket();
  EXPECT_TRUE(Option(1).IsBlocked);
  WaitTill(2.5);
  EXPECT_THAT(Opened(), ElementsAre(true, false, false));
  WaitTill(4);
  EXPECT_EQ(Mode().description->text, "The baker's stall: loaves, rolls and a pretzel.");
  TapNode(Option(2).Owner());  // During the introduction a tap does nothing.
  clock += 0.1;
  WaitTill(5.7);
  EXPECT_THAT(Opened(), ElementsAre(true, true, false));
  WaitTill(8.9);
  EXPECT_THAT(Opened(), ElementsAre(true, true, true));
  EXPECT_TRUE(Option(3).IsBlocked);
  WaitTill(11.9);
  EXPECT_THAT(Opened(), ElementsAre(false, false, false));
  EXPECT_FALSE(Option(2).IsBlocked);
  WaitTill(13.5);
  EXPECT_EQ(Mode().description->text,
            "Biscuit has slipped into one of the stalls. Behind which cloth is he hiding?");
  EXPECT_EQ(Result(), nullptr);
}

// A second pick made before the first one's result used to raise its own result as well.
TEST_F(SelectionMode, ThePickDecidesOnceAndAWrongPickLosesASecondLater) {
  EnterMarket();
  WaitTill(12);
  TapNode(Option(1).Owner(), 0.3);
  EXPECT_NE(Option(1).Owner().FindBelow("wrongMark"), nullptr);
  TapNode(Option(2).Owner(), 0.3);
  EXPECT_TRUE(Open(1));
  EXPECT_FALSE(Open(2)) << "the second pick is not taken";
  EXPECT_EQ(Result(), nullptr) << "a wrong pick is told a second after its cover opens";
  player->Wait(1.5);
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  EXPECT_EQ(Result()->titleText->text, "WRONG ANSWER");
}

TEST_F(SelectionMode, TheRightPickWins) {
  EnterMarket();
  WaitTill(12);
  TapNode(Option(2).Owner(), 0.5);
  EXPECT_NE(Option(2).Owner().FindBelow("correctMark"), nullptr);
  EXPECT_TRUE(Named("WinAnimPanel").IsShown()) << "the crowd rises at once";
  player->Wait(2);
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  EXPECT_EQ(Result()->titleText->text, "CORRECT ANSWER");
}

// With more captions than options, the introduction used to stop at the first caption without an
// option and leave every option blocked.
TEST_F(SelectionMode, CaptionsBeyondTheOptionsEndTheIntroductionAtTheLastOption) {
  EnterMarket();
  Mode().gameSession->RawLevel.LevelInfo.Options.emplace_back("A fourth stall that isn't there.");
  WaitTill(13);
  EXPECT_THAT(Opened(), ElementsAre(false, false, false));
  EXPECT_FALSE(Option(1).IsBlocked);
  EXPECT_TRUE(Mode().isIntroFinish);
}

class FindMode : public QuestionTest {
 protected:
  GameFindMode& Mode() { return *Find<GameFindMode>(); }
  PictureFindArea& Area() { return *Find<PictureFindArea>(); }
  void Item(int number) { TapNode(Named(fmt::format("choice_{}", number))); }
  int Found() {
    return static_cast<int>(Area().rawImage->GetAllInChildren<NewModeCorrectAnim>().size());
  }
};

TEST_F(FindMode, EveryItemFoundBeforeTheClockWins) {
  Enter(Workshop);
  player->Wait(0.35);  // The scene change's overlay has faded.
  Item(1);             // Before the clock has started, a find counts.
  EXPECT_EQ(Found(), 1);
  player->Wait(3);
  EXPECT_TRUE(Mode().clock->Owner().IsShown());
  const std::size_t ticks = counted.size();
  WaitUntil([&] { return counted.size() > ticks; }, 1.1);  // Just after a second has gone.
  const int left = Mode().leftTime;
  TapPicture(*Area().rawImage, {0, 0}, 0);  // The empty wall between the shelves.
  EXPECT_NE(Area().rawImage->FindBelow("wrongMark"), nullptr);
  EXPECT_EQ(Mode().leftTime, left) << "a miss costs no time";
  Item(1);  // Found again: nothing.
  EXPECT_EQ(Found(), 1);
  for (int item : {2, 3, 4}) Item(item);
  EXPECT_EQ(Result(), nullptr);
  Item(5);
  player->Wait(2);
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Result()->titleText->text, "CORRECT ANSWER");
  EXPECT_FALSE(Mode().isCountingDown) << "the win stops the clock";
}

TEST_F(FindMode, AHintMagnifiesTheFirstUnfoundItemOnThePictureUntilItIsFound) {
  Enter(Workshop);
  player->Wait(0.35);
  Item(1);
  const std::optional<NewModeAnswerPosition> hint = Mode().ShowHint();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Order, 2);
  const HintMagnifier* shown = Area().hintMagnifier;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Owner().Parent(), Area().rawImage.Get());
  EXPECT_EQ(shown->Owner().anchoredPosition, (*Area().answers)[1].Position);
  Item(2);
  EXPECT_EQ(Area().hintMagnifier.Get(), nullptr);
}

TEST_F(FindMode, TheClockRunsOutToALossWithTheQuestionShown) {
  Enter(Workshop);
  Item(2);
  WaitUntil([this] { return Result() != nullptr; }, 33);
  ASSERT_EQ(counted.size(), 30u);
  EXPECT_EQ(counted.front(), 29);
  EXPECT_EQ(counted.back(), 0);
  EXPECT_FALSE(Mode().clock->Owner().IsShown());
  EXPECT_EQ(Mode().timeText->text, "");
  EXPECT_EQ(Mode().topText->text,
            "Tobias has mended five lanterns for the festival. Find all five!");
  EXPECT_EQ(Result()->titleText->text, "WRONG ANSWER");
}

// Two items whose boxes overlap: a tap in the overlap finds the second once the first is found,
// and a tap on a box's very edge misses.
TEST_F(FindMode, AFoundItemNeverHidesAnotherAndEdgesMiss) {
  Enter(Workshop);
  player->Wait(0.35);
  std::vector<NewModePictureAnswer>& items = *Area().answers;
  items[1].Position = items[0].Position + Vec2{40, 0};
  Item(1);
  TapPicture(*Area().rawImage, items[0].Position + Vec2{45, 0});
  EXPECT_TRUE(items[1].Matched);
  const Vec2 edge = items[2].Position + Vec2{items[2].RrectTransform.size.x / 2, 0};
  EXPECT_EQ(Area().MatchAnswer(edge), MatchResult::Wrong);
  EXPECT_FALSE(items[2].Matched);
}

}  // namespace
}  // namespace mirelune
