// The memory question: the story picture's count, the switch to the question picture, the
// answer clock, one decisive tap, and a pause that must not start the answer clock early.
#include <gmock/gmock.h>

#include "question_test.h"
#include "story/questions/game_memory_mode.h"
#include "story/questions/new_mode_picture_area.h"

namespace mirelune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MemoryMode : public QuestionTest {
 protected:
  GameMemoryMode& Mode() { return *Find<GameMemoryMode>(); }
  NewModePictureArea& Area() { return *Find<NewModePictureArea>(); }
  std::string Seconds() { return Mode().timeText->text; }
  // Waits through the story count and the switch until the question picture takes taps.
  void ReachQuestion() {
    WaitUntil(
        [this] { return Area().answerTransform->IsShown() && Mode().clock->Owner().IsShown(); },
        20);
  }
};

TEST_F(MemoryMode, TheStoryCountsDownThenThirtySecondsRunOutToALoss) {
  Enter(Parlour);  // Ten seconds of story.
  EXPECT_EQ(Seconds(), "10");
  EXPECT_EQ(Mode().topText->text,
            "Lady Odile has lost her spectacles again. Where were they lying?");
  EXPECT_TRUE(Named("MagnifyingGuide").IsShown()) << "the still story picture has its guide";
  std::vector<std::string> story;
  for (int second = 0; second < 11; ++second) {
    player->Wait(1);
    story.push_back(Seconds());
  }
  // From the game's start: 0.5 s, then a second a tick; at 0 the answer's 30 shows at once.
  EXPECT_THAT(story, ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "30"));
  EXPECT_FALSE(Area().answerTransform->IsShown());
  EXPECT_FALSE(Mode().clock->Owner().IsShown()) << "the clock waits for the question";

  ReachQuestion();
  EXPECT_TRUE(Mode().clock->Owner().IsShown());
  EXPECT_THAT(counted, IsEmpty());
  WaitUntil([this] { return Result() != nullptr; }, 32);
  ASSERT_EQ(counted.size(), 30u);
  EXPECT_EQ(counted.front(), 29);
  EXPECT_EQ(counted.back(), 0);
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Result()->titleText->text, "WRONG ANSWER");
}

// A pause during the story used to start the answer clock on the story's seconds, so that the
// play was lost the moment the question appeared.
TEST_F(MemoryMode, APauseDuringTheStoryLeavesTheAnswerClockForTheQuestion) {
  Enter(Parlour);
  player->Wait(3);
  player->Back();
  player->Wait(1.5);
  EXPECT_EQ(player->TopDialog(), "PauseDialog");
  const std::string paused = Seconds();
  player->Wait(2);
  EXPECT_EQ(Seconds(), paused) << "the story count stands while paused";
  player->Tap("btnContinue");
  player->Wait(1);
  EXPECT_FALSE(Mode().isCountingDown);

  ReachQuestion();
  EXPECT_THAT(counted, IsEmpty()) << "no answer second has gone before the question";
  player->Wait(2.1);
  EXPECT_THAT(counted, ElementsAre(29, 28));
  EXPECT_EQ(Result(), nullptr);
}

struct Tap {
  const char* what;
  const char* choice;  // None: between the choices.
  const char* title;   // Of the result, or none while the play goes on.
  bool wrongMark;
};

class MemoryTaps : public MemoryMode, public testing::WithParamInterface<Tap> {};

TEST_P(MemoryTaps, OneTapOnAChoiceDecidesThePlay) {
  const Tap& tap = GetParam();
  Enter(Parlour);
  ReachQuestion();
  Node& question = *Area().answerTransform;
  if (tap.choice) {
    TapNode(Named(tap.choice));
  } else {
    TapPicture(question, {-20, 380});  // The wall between the window and the fireplace.
  }
  EXPECT_EQ(question.FindBelow("wrongMark") != nullptr, tap.wrongMark);
  player->Wait(2);
  if (!tap.title) {
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Mode().isCountingDown) << "the clock goes on";
    return;
  }
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Result()->titleText->text, tap.title);
}

INSTANTIATE_TEST_SUITE_P(Choices, MemoryTaps,
                         testing::Values(Tap{"the tea table", "choice_3", "CORRECT ANSWER", false},
                                         Tap{"the windowsill", "choice_1", "WRONG ANSWER", true},
                                         Tap{"the mantelpiece", "choice_4", "WRONG ANSWER", true},
                                         Tap{"the bare wall", nullptr, nullptr, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(MemoryMode, ATapBeforeTheQuestionOrAfterTheAnswerDoesNothing) {
  Enter(Parlour);
  player->Wait(2);
  TapPicture(*Area().storyTransform, {20, -140});  // Where the right choice will be.
  player->Wait(1);
  EXPECT_EQ(Result(), nullptr);

  ReachQuestion();
  TapNode(Named("choice_3"));
  TapNode(Named("choice_1"));
  player->Wait(2);
  EXPECT_THAT(player->Dialogs(), ElementsAre("NewModeResultDialog"));
  EXPECT_EQ(Result()->titleText->text, "CORRECT ANSWER");
}

}  // namespace
}  // namespace mirelune
