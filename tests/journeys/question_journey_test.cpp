// The story question mode and the older puzzles, played by taps from a fresh install: the
// reminder leads into the first question, each kind is lost and won, a first and a later failure
// offer their own ways on, the answer is read page by page, and both older puzzles are solved.
#include <gmock/gmock.h>

#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "story/minigames/puzzle_dialogs.h"
#include "story/questions/new_mode_dialogs.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

using testing::UnorderedElementsAre;

class QuestionJourney : public testing::Test {
 protected:
  QuestionJourney() : player({.options = {.data = folder.Path()}, .scale = 0.25f}) {
    player.Wait(2.5);
    if (player.Dialogs() == std::vector<std::string>{"RewardDialog"}) player.Back();
    player.Wait(2);
  }

  int Pointer() { return player.Prefs()["new_mode_current_lvl"].AsInt(); }
  std::string Title() {
    auto* result = dynamic_cast<NewModeResultDialog*>(Dialog<>::Top());
    return result ? result->titleText->text : "";
  }
  // The buttons of the top dialog that can be tapped now, by name.
  std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    for (const Json& node : player.Tree()["nodes"].Items()) {
      const std::string path = node["path"].AsString();
      if (node["button"].AsBool() && path.find("/Dialog/") != std::string::npos) {
        names.push_back(path.substr(path.rfind('/') + 1));
      }
    }
    return names;
  }
  void Press(std::string_view name, double thenWait = 1) {
    player.Tap(name);
    player.Wait(thenWait);
  }
  void TapNode(const Node& node, double thenWait = 0.35) {
    const Vec2 at = node.ScreenRect().Center();
    player.Tap({at.x, Camera::Main().ScreenPixels().y - at.y});
    player.Wait(thenWait);
  }
  void Play() {
    player.Show("NewModeGame");
    player.Wait(2.5);
  }
  void WaitForQuestion() {
    for (int i = 0; i < 200 && !player.Sees("answerTransform"); ++i) player.Wait(0.1);
    player.Wait(0.5);
  }

  ScratchFolder folder;
  Player player;
};

TEST_F(QuestionJourney, EveryKindIsLostAndWonAndBothOlderPuzzlesAreSolved) {
  // The reminder offers the first question.
  player.Show("NewModeReminderDialog");
  player.Wait(2);
  Press("OnPlayClicked", 2.5);
  ASSERT_EQ(player.Scene(), "NewModeGame");

  // The parlour: a wrong place first, and the first failure offers only another try or giving up.
  WaitForQuestion();
  Press("choice_1", 2);
  EXPECT_EQ(Title(), "WRONG ANSWER");
  EXPECT_THAT(Buttons(),
              UnorderedElementsAre("largeRetryBtn", "OnGiveupBtnClicked", "OnBackBtnClicked"));
  Press("largeRetryBtn", 2.5);
  ASSERT_EQ(player.Scene(), "NewModeGame");
  WaitForQuestion();
  Press("choice_4", 4);
  EXPECT_EQ(Title(), "WRONG ANSWER");
  EXPECT_THAT(Buttons(), UnorderedElementsAre("OnRertyBtnClicked", "OnAnswerClick",
                                              "OnGiveupBtnClicked", "OnBackBtnClicked"));
  // The answer, page by page, and back to the result.
  Press("OnAnswerClick");
  EXPECT_EQ(player.Dialogs().back(), "NewModeAnswerDialog");
  EXPECT_TRUE(player.Sees("page_1"));
  Press("OnNextClick");
  EXPECT_TRUE(player.Sees("page_2"));
  Press("OnCloseClick");
  Press("OnRertyBtnClicked", 2.5);
  WaitForQuestion();
  Press("choice_3", 2);
  EXPECT_EQ(Title(), "CORRECT ANSWER");
  player.Wait(3);
  Press("OnContinueClicked", 2.5);
  EXPECT_EQ(player.Scene(), "Chapters");
  EXPECT_EQ(Pointer(), 2);

  // The market: a wrong cloth, and then Biscuit behind the book stall.
  Play();
  player.Wait(12);
  Press("option_1", 3);
  EXPECT_EQ(Title(), "WRONG ANSWER");
  EXPECT_TRUE(player.Sees("largeRetryBtn")) << "a new level's failure is a first one again";
  Press("largeRetryBtn", 2.5);
  player.Wait(12);
  Press("option_2", 2.5);
  EXPECT_EQ(Title(), "CORRECT ANSWER");
  player.Wait(3);
  Press("OnContinueClicked", 2.5);
  EXPECT_EQ(Pointer(), 3);

  // The workshop: too slow once, then all five lanterns.
  Play();
  player.Wait(32);
  EXPECT_EQ(Title(), "WRONG ANSWER");
  Press("largeRetryBtn", 2.5);
  for (int item = 1; item <= 5; ++item) Press("choice_" + std::to_string(item), 0.4);
  player.Wait(2);
  EXPECT_EQ(Title(), "CORRECT ANSWER");
  player.Wait(3);
  Press("OnContinueClicked", 2.5);

  // The pier: the rowing boat is wrong, and the player gives up; then no question is left.
  Play();
  WaitForQuestion();
  Press("choice_1", 2);
  Press("OnGiveupBtnClicked", 2.5);
  EXPECT_EQ(player.Scene(), "Chapters");
  EXPECT_EQ(Pointer(), 5);
  Play();
  player.Wait(1);
  EXPECT_EQ(player.Scene(), "Chapters");

  // The rotating tiles, each turned upright.
  player.Show("Puzzle001Dialog");
  player.Wait(1.5);
  auto* tiles = dynamic_cast<Puzzle001Dialog*>(Dialog<>::Top());
  ASSERT_NE(tiles, nullptr);
  for (const Ref<PuzzlePiece>& piece : tiles->puzzlePieces) {
    while (!piece->IsCorrect()) TapNode(piece->Owner());
  }
  player.Wait(3);
  EXPECT_EQ(Dialog<>::Top(), nullptr);

  // The tabbed phone: its code is on Tobias's note.
  player.Show("Puzzle002Dialog");
  player.Wait(1.5);
  Press("tab1", 0.6);
  EXPECT_TRUE(player.Sees("lockerTag"));
  Press("tab0", 0.6);
  for (const char* key : {"key6", "key1", "key4", "key7"}) Press(key, 0.6);
  EXPECT_TRUE(player.Sees("clueImage"));
  player.Wait(3);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
}

}  // namespace
}  // namespace mirelune
