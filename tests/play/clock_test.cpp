// The level clock under the pictures: it runs only while play runs, warns, takes penalties, runs
// out once and takes extra time.
#include "play/clock/bottom_bar.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Builds a bar with only the parts the clock touches: digits, a hidden warning image and a timeout
// callback that counts its calls. A level lasts 120 seconds and a wrong tap costs 30. The
// constructor already runs one step, so tests that need an exact time set timeLeft themselves.
class Clock : public EngineTest {
 protected:
  Clock() {
    Node& node = canvas->AddChild("bar");
    bar = node.Add<BottomBar>();
    Node& digits = node.AddChild("digits").Sized({200, 60});
    bar->digitTime = digits.Add<Text>("", 40);
    Node& warning = node.AddChild("warning").Sized({100, 100});
    bar->warningBg = warning.Add<Image>();
    warning.SetActive(false);
    bar->OnTimeoutAction = [this] { ++timeouts; };
    bar->TIME_TOTAL = bar->timeLeft = 120;
    bar->TIME_DECREASE_ON_WRONG = 30;
    Step();
  }

  std::string Digits() const { return bar->digitTime->text; }

  Ref<BottomBar> bar;
  int timeouts = 0;
};

TEST_F(Clock, StandsStillWhilePausedAndShowsWholeSeconds) {
  bar->Pause();
  bar->timeLeft = 120;
  Wait(3);
  EXPECT_FLOAT_EQ(bar->GetTimeLeft(), 120);
  bar->Resume();
  Step();
  // One step takes the time just below 120, and the digits round down.
  EXPECT_EQ(Digits(), "01:59");
  Wait(60.5);
  EXPECT_EQ(Digits(), "00:59");
  // About 60.5 seconds have passed. Elapsed time rounds down on its own; 120 minus the 59 on
  // display would give 61.
  EXPECT_EQ(bar->GetElapsedTime(), 60);
}

TEST_F(Clock, WarnsAtThirtySecondsAndFlashesWithoutEndAtEleven) {
  bar->timeLeft = 31;
  Wait(0.5);
  EXPECT_EQ(bar->timeState, 0);
  Wait(1);
  EXPECT_EQ(bar->timeState, 2);
  EXPECT_EQ(bar->digitTime->color, BottomBar::WarningDigits);
  EXPECT_TRUE(bar->warningBg->Owner().IsActive());
  bar->timeLeft = 11.5f;
  Wait(1);
  EXPECT_EQ(bar->timeState, 3);
}

TEST_F(Clock, APenaltyPastTheTimeLeftEndsTheLevelOnceAtTheNextStep) {
  bar->timeLeft = 20;
  // 20 - 30 would be -10, but the time stops at zero.
  bar->Wrong();
  Step();
  EXPECT_EQ(Digits(), "00:00");
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(bar->isOver);
  // Once the clock is over, another penalty neither takes the time below zero nor reports a second
  // timeout.
  bar->Wrong();
  Wait(1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FLOAT_EQ(bar->GetTimeLeft(), 0);
}

TEST_F(Clock, ExtraTimeRunsTheClockAgainWithoutTheWarning) {
  bar->timeLeft = 0.1f;
  Wait(0.5);
  ASSERT_EQ(timeouts, 1);
  bar->PlayAddTimeAnim(true, BottomBar::ADD_TIME_ON_FAIL);
  EXPECT_EQ(bar->timeState, 0);
  EXPECT_FALSE(bar->warningBg->Owner().IsActive());
  Step();
  // The extra time is a minute, counted from zero. It also rearms the timeout, which fires a
  // second time below.
  EXPECT_EQ(Digits(), "00:59");
  Wait(30);
  EXPECT_EQ(bar->timeState, 2);
  Wait(30);
  EXPECT_EQ(timeouts, 2);
}

}  // namespace
}  // namespace mirelune
