// The puzzles inside the truth dialogs solved by real taps, drags and swipes: the locked mail, the
// locked phone, the torn note and the maze.
#include <gmock/gmock.h>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "story/minigames/widgets/drag_chip_cell.h"
#include "story/minigames/widgets/mini_keyword.h"
#include "story/truth/chapter_puzzle_dialog.h"
#include "story/truth/chapter_puzzle_mail.h"
#include "story/truth/chapter_puzzle_note.h"
#include "story/truth/chapter_puzzle_phone.h"
#include "story/truth/maze_game.h"
#include "story_test.h"

namespace mirelune {
namespace {

using namespace story;

class TruthContents : public StoryTest {
 protected:
  void SetUp() override { Start(); }

  template <class Content>
  Content& Open(int chapter) {
    const ChapterInfo& info = *LevelManager::Instance().GetChapter(chapter);
    DialogUtil::ShowDialogWithContext(info.PuzzleDialog,
                                      ChapterPuzzleDialogContext(chapter, nullptr, nullptr));
    player->Wait(1);
    dialog = dynamic_cast<ChapterPuzzleDialog*>(Dialog<>::Top());
    return *dynamic_cast<Content*>(dialog->puzzleContents.at(0).Get());
  }

  // As fast as a quick thumb: every key counts, the same one twice included.
  void Type(const std::string& digits) {
    for (const char digit : digits) {
      player->Tap(std::string("key") + digit);
      player->Wait(0.05);
    }
  }

  // A screen point from the top left, as the player takes it.
  Vec2 At(const Node& node) {
    const Vec2 centre = node.ScreenRect().Center();
    return {centre.x, Camera::Main().ScreenPixels().y - centre.y};
  }

  void Drag(Vec2 from, Vec2 to) {
    player->Down(0, from);
    for (int step = 1; step <= 8; ++step) player->Move(0, from + (to - from) * (step / 8.0f));
    player->Up(0);
    player->Wait(0.1);
  }

  int StoredAnswer(int chapter) {
    int answer = -1;
    return ClueRecodeManager::GetAnswer(chapter, answer) ? answer : -1;
  }

  ChapterPuzzleDialog* dialog = nullptr;
};

TEST_F(TruthContents, TheMailOpensWithItsFourDigitsAndClearsAWrongCode) {
  ChapterPuzzleMail& mail = Open<ChapterPuzzleMail>(2);
  const auto cells = [&] {
    std::string shown;
    for (const Ref<Text>& cell : mail.answerList) shown += cell->text.empty() ? "_" : cell->text;
    return shown;
  };
  Type("511");
  EXPECT_EQ(cells(), "511_");
  Type("9");
  EXPECT_EQ(cells(), "____");
  EXPECT_EQ(mail.keyword->input, "");
  EXPECT_EQ(StoredAnswer(2), -1);

  Type("5173");
  EXPECT_EQ(StoredAnswer(2), 0);
  player->Wait(1);
  EXPECT_TRUE(dialog->nextCanvasGroup->Owner().IsShown());
}

TEST_F(TruthContents, ThePhoneWakesOnASlideDownAndUnlocksWithItsTenDigits) {
  ChapterPuzzlePhone& phone = Open<ChapterPuzzlePhone>(4);
  EXPECT_FALSE(phone.passwordGroup->IsShown());
  const Vec2 screen = At(*phone.messageGroup);
  Drag(screen - Vec2{0, 200}, screen + Vec2{0, 100});
  ASSERT_TRUE(phone.passwordGroup->IsShown());
  EXPECT_FALSE(phone.messageGroup->IsShown());

  Type("593717293");
  EXPECT_EQ(phone.context->Value(), "593717293");
  Type("4");
  EXPECT_EQ(phone.context->Value(), "");
  EXPECT_EQ(StoredAnswer(4), -1);
  Type("5937172935");
  EXPECT_EQ(StoredAnswer(4), 0);
}

TEST_F(TruthContents, TheNoteTakesEachScrapOnlyInItsOwnPlace) {
  ChapterPuzzleNote& note = Open<ChapterPuzzleNote>(3);
  const auto key = [&](int i) -> Node& { return note.keys[i]->Owner(); };
  const auto block = [&](int i) -> Node& { return *note.blocks[i]; };

  // Short of its place by more than the distance: it stays where it was dropped.
  const Vec2 nearly = At(block(0)) + Vec2{0, 40};
  Drag(At(key(0)), nearly);
  EXPECT_TRUE(key(0).IsShown());
  EXPECT_NEAR(At(key(0)).y, nearly.y, 2);
  // On another scrap's place: it does not count.
  Drag(At(key(1)), At(block(2)));
  EXPECT_TRUE(key(1).IsShown());
  EXPECT_FALSE(block(2).IsShown());

  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(StoredAnswer(3), -1);
    Drag(At(key(i)), At(block(i)));
    EXPECT_FALSE(key(i).IsShown()) << i;
    EXPECT_TRUE(block(i).IsShown()) << i;
  }
  EXPECT_EQ(StoredAnswer(3), 0);
}

TEST_F(TruthContents, TheMazeWalksOnlyAfterPlaySendsAWrongExitBackAndTheRightExitAnswers) {
  MazeGame& maze = Open<MazeGame>(5);
  EXPECT_FALSE(maze.map->IsShown());
  const Vec2 unseenStart = At(*maze.player);
  // Swiped the way out before the recording plays: the hidden walker stays at the start.
  const Vec2 pen = At(maze.Owner());
  for (const Vec2 way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    Drag(pen, pen + way * 160);
    player->Wait(1.5);
  }
  EXPECT_EQ(maze.playerPoint, MazeGame::sourcePoint);
  EXPECT_EQ(StoredAnswer(5), -1);
  player->Tap("OnPlayClick");
  player->Wait(0.6);
  ASSERT_TRUE(maze.map->IsShown());
  const Vec2 start = At(*maze.player);
  EXPECT_NEAR(start.x, unseenStart.x, 2);
  EXPECT_NEAR(start.y, unseenStart.y, 2);
  const auto swipe = [&](Vec2 way) {
    const Vec2 middle = At(*maze.map);
    Drag(middle, middle + way * 160);
    player->Wait(1.5);  // The walker's move.
  };
  const Vec2 right{1, 0}, left{-1, 0}, down{0, 1}, up{0, -1};
  swipe(right);
  swipe(down);
  swipe(right);  // Into the manor's false exit.
  EXPECT_EQ(maze.playerPoint, MazeGame::sourcePoint);
  EXPECT_NEAR(At(*maze.player).x, start.x, 2);
  EXPECT_NEAR(At(*maze.player).y, start.y, 2);
  EXPECT_EQ(StoredAnswer(5), -1);

  swipe(right);  // The same way as the last swipe is not taken.
  EXPECT_EQ(maze.playerPoint, MazeGame::sourcePoint);
  swipe(up);  // No tunnel that way: the walker only turns.
  EXPECT_EQ(maze.playerPoint, MazeGame::sourcePoint);
  for (const Vec2 way : {down, right, down, right}) swipe(way);
  EXPECT_EQ(maze.playerPoint, MazeGame::answerPos);
  EXPECT_EQ(StoredAnswer(5), 0);
  (void)left;
}

}  // namespace
}  // namespace mirelune
