// The keypad, the single choice, the drag-to-target choice and the draggable chip, placed as the
// mini-games place them and used through the real input queue.
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "story/minigames/widgets/drag_chip_cell.h"
#include "story_test.h"
#include "templates/story/mini_game_widgets.h"

namespace mirelune {
namespace {

using testing::ElementsAre;

// Puts each widget on an overlay layer over the running story, drives it with taps and drags, and
// checks what it reports. The option classes here replace the right and wrong hooks with tallies,
// so a test can tell a rejected option from one that was never tested. The fixture starts the
// story before it makes the layer, and the tests then build their widgets on that layer.
class CountedOption final : public ChooseOptionSingle {
 public:
  int right = 0, wrong = 0;
  void Correct() override { ++right; }
  void Wrong() override { ++wrong; }
};

// The overrides do not call the base hooks, so a finish seen in the test comes from the game that
// owns the options and not from the hooks.
class CountedDragOption final : public DragChooseOption {
 public:
  int right = 0, wrong = 0;
  void MatchCorrect() override { ++right; }
  void MatchWrong() override { ++wrong; }
};

class MiniGameWidgets : public StoryTest {
 protected:
  void SetUp() override {
    Start();
    // The layer hangs from the current stage's root, so the story has to be running before this
    // line.
    layer = &kit::Layer(Stage::Current().SceneRoot(), "WidgetLayer", SortingLayer::Overlay);
    kit::Block(*layer, "ground", kit::palette::Night).takesHits = true;
  }

  // Presses at one place, moves to the other in steps, and lifts.
  void Drag(Vec2 from, Vec2 to) {
    player->Down(0, from);
    // Six even steps, the last exactly at the end point, since lifting gives no position of its
    // own. From 0 to 60 the moves land on 10, 20 and so on up to 60.
    for (int step = 1; step <= 6; ++step) player->Move(0, from + (to - from) * (step / 6.0f));
    player->Up(0);
  }

  Node* layer = nullptr;
};

TEST_F(MiniGameWidgets, TheKeypadReportsTheWholeTextAfterEveryKey) {
  MiniKeyword& keypad = Instantiate<MiniKeyword>(
      [](Node& parent) -> Node& { return Keypad(parent).Owner(); }, *layer);
  player->Wait(0.1);
  std::vector<std::string> told;
  keypad.RegisterCallback(keypad, [&](const std::string& text) { told.push_back(text); });
  // Keys pressed as fast as fingers go: every press counts, a digit typed twice too.
  for (const char* key : {"key1", "key2", "key3", "keyDelete", "key7", "key7", "key7"}) {
    player->Tap(key);
    player->Wait(0.05);
  }
  // One report a press, each with the whole text: delete cuts 123 back to 12, and the three sevens
  // then grow it to 12777.
  EXPECT_THAT(told, ElementsAre("1", "12", "123", "12", "127", "1277", "12777"));
  // Read 0.05 s after the last lift, so a press colour that lingers would show here.
  EXPECT_EQ(keypad.cells[6]->Owner().Need<Image>()->color, Color::White())
      << "a key lifted at once shows its plain face";

  told.clear();
  keypad.Clear();
  player->Tap("keyDelete");
  player->Tap("key0");
  // Clear reports the empty text, delete on an empty text reports it again, and a leading 0 is
  // kept as typed.
  EXPECT_THAT(told, ElementsAre("", "", "0"));
}

TEST_F(MiniGameWidgets, TheChoiceTakesWrongOptionsAnyNumberOfTimesAndStopsAtTheRightOne) {
  // The 1 is the right option's place counted from 0, so optionB is the answer.
  ChooseGame& game = ChoiceRow(*layer, 1);
  std::vector<CountedOption*> options;
  for (const char* name : {"optionA", "optionB", "optionC"}) {
    options.push_back(&ChoiceCard<CountedOption>(game, name, "Clues/plug", name));
  }
  int finished = 0;
  game.Init([&] { ++finished; });
  player->Wait(0.1);
  // Two taps on A count as wrong twice and B finishes the game; the later taps on C and B must
  // leave all tallies as they are.
  for (const char* tap : {"optionA", "optionA", "optionB", "optionC", "optionB"}) player->Tap(tap);
  EXPECT_EQ(options[0]->wrong, 2);
  EXPECT_EQ(options[1]->right, 1);
  EXPECT_EQ(options[2]->wrong, 0) << "taps after the right option do nothing";
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(game.isMatched);
}

TEST_F(MiniGameWidgets, ACopyDroppedOnTheTargetTestsItsOptionAndNothingElseIsTested) {
  DragChoiceOf choice = DragChoice(*layer, {860, 720}, 1);
  std::vector<CountedDragOption*> options;
  for (const char* name : {"dragA", "dragB", "dragC"}) {
    options.push_back(&DragCard<CountedDragOption>(choice, name, "Clues/boot"));
  }
  // The target takes presses, so a drag that begins there reaches the game.
  DragTarget(choice, "print", "Clues/boot_answer", {300, 300}).takesHits = true;
  int finished = 0;
  choice.game.Init([&] { ++finished; });
  player->Wait(0.1);
  const Vec2 target = player->CentreOf("print");
  // One copy node serves whichever option is dragged, so its state can be checked through this
  // reference after each drag.
  const Node& copy = choice.game.optionItem->Owner();

  Drag(player->CentreOf("dragB"), player->CentreOf("dragC"));  // Dropped short of the target.
  EXPECT_FALSE(copy.IsActive());
  // The sum is checked because a drop off the target must not count as a wrong answer either.
  EXPECT_EQ(options[1]->right + options[1]->wrong, 0);

  Drag(player->CentreOf("dragA"), target);
  EXPECT_EQ(options[0]->wrong, 1);
  EXPECT_EQ(finished, 0);

  // A drag that begins on the target, after an earlier press on an option, moves nothing.
  const Vec2 before = copy.anchoredPosition;
  player->Down(0, target);
  player->Move(0, target + Vec2{60, 60});
  EXPECT_FALSE(copy.IsActive());
  // Comes back over the target before lifting: if dragA were still remembered from the drag
  // before, it would be tested here and its wrong count would reach 2.
  player->Move(0, target);
  player->Up(0);
  EXPECT_EQ(copy.anchoredPosition, before);
  EXPECT_EQ(options[0]->wrong, 1);

  Drag(player->CentreOf("dragB"), target);
  EXPECT_EQ(options[1]->right, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(copy.IsActive());
}

TEST_F(MiniGameWidgets, AChipIsNearItsPlaceOnlyWithinTheDistance) {
  Node& place = layer->AddChild("place").Sized({100, 100});
  Node& chip = layer->AddChild("chip").Sized({100, 100});
  chip.Add<Image>();
  DragChipCell& cell = chip.Add<DragChipCell>();
  cell.Init(nullptr);
  struct Case {
    Vec2 at;
    bool near = false;
  };
  // The limit itself is too far: (18, 24) lies exactly 30 away, since 324 + 576 = 900, and is not
  // near, while 29.9 is.
  for (const Case& c :
       {Case{{30, 0}, false}, Case{{29.9f, 0}, true}, Case{{18, 24}, false}, Case{{0, 0}, true}}) {
    chip.anchoredPosition = c.at;
    EXPECT_EQ(cell.CheckDistance(place, 30), c.near) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(MiniGameWidgets, AChipFollowsTheFingerAndStaysWhereItIsDropped) {
  Node& chip = kit::Picture(*layer, "chip", "Truth/note_piece_1", {200, 160}).Owner();
  DragChipCell& cell = chip.Add<DragChipCell>();
  int dropped = 0;
  cell.Init([&] { ++dropped; });
  player->Wait(0.1);
  const Vec2 from = player->CentreOf("chip");
  // Grabbed 40 to the right of its centre and moved by (200, 300). The chip must shift by that
  // much and keep the grip; one that jumped to the finger would end 40 too far right.
  Drag(from + Vec2{40, 0}, from + Vec2{240, 300});
  EXPECT_EQ(dropped, 1);
  const Vec2 now = player->CentreOf("chip");
  EXPECT_NEAR(now.x, from.x + 200, 2);
  EXPECT_NEAR(now.y, from.y + 300, 2);
}

}  // namespace
}  // namespace mirelune
