// The whole story from a fresh install, played by taps: every level of every chapter, each clue's
// mini-game solved as the level that gives it is won, each chapter's opening, ending and truth
// puzzle, each answer revealed a chapter later, and the way on after the game's last level. A
// level played again shows other differences.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog.h"
#include "play/game_controller.h"
#include "play/missions/puzzle_mode.h"
#include "play/pictures/game_area.h"
#include "play/results/win_dialog.h"
#include "story/lists/chapter_cell.h"
#include "story/lists/chapters_controller.h"
#include "story/lists/level_cell.h"
#include "story/lists/levels_controller.h"
#include "story/minigames/widgets/drag_chip_cell.h"
#include "story/openings/story_ending.h"
#include "story/truth/chapter_puzzle_dialog.h"
#include "story/truth/chapter_puzzle_mail.h"
#include "story/truth/chapter_puzzle_note.h"
#include "story/truth/chapter_puzzle_phone.h"
#include "story/truth/maze_game.h"
#include "support/mini_game_hand.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

using story::ChapterPuzzleDialog;

class FiftyLevels : public testing::Test {
 protected:
  template <class T>
  T* Find() {
    return Stage::Current().SceneRoot().GetInChildren<T>();
  }

  // A screen point from the top left, where a player taps to hit the node's middle.
  Vec2 At(const Node& node) {
    const Vec2 centre = node.ScreenRect().Center();
    return {centre.x, Camera::Main().ScreenPixels().y - centre.y};
  }
  Vec2 OnPicture(const PictureArea& area, Vec2 place) {
    const Node& picture = area.Owner();
    const Vec2 local = place - (picture.pivot - anchor::Center) * picture.Size();
    const Vec2 screen = Camera::Main().WorldToScreen(picture.LocalToWorld(local));
    return {screen.x, Camera::Main().ScreenPixels().y - screen.y};
  }
  void TapNode(const Node& node, double thenWait = 0.6) {
    player.Tap(At(node));
    player.Wait(thenWait);
  }
  void Drag(Vec2 from, Vec2 to) {
    player.Down(0, from);
    for (int step = 1; step <= 8; ++step) player.Move(0, from + (to - from) * (step / 8.0f));
    player.Up(0);
    player.Wait(0.1);
  }
  void Type(const std::string& digits) {
    for (const char digit : digits) {
      player.Tap(std::string("key") + digit);
      player.Wait(0.55);  // A key takes no press for half a second after a click.
    }
  }

  // Steps until `done` holds, a quarter second at a time; false when it never does.
  bool WaitUntil(const std::function<bool()>& done, double seconds) {
    for (int quarter = 0; quarter * 0.25 < seconds; ++quarter) {
      if (done()) return true;
      player.Wait(0.25);
    }
    return done();
  }
  // The player says no to being asked for a rating on the way.
  bool WaitForDialog(const std::string& dialog, double seconds = 10) {
    const bool shown = WaitUntil(
        [&] {
          if (player.TopDialog() == "RateUsDialog") {
            player.Wait(1);
            player.Tap("close");
            player.Wait(1);
          }
          return player.TopDialog() == dialog;
        },
        seconds);
    player.Wait(1);  // Its slide in.
    return shown;
  }

  // Until the level takes taps, skipping its chapter's opening; whether an opening was shown.
  bool WaitForPlay(int chapter, int level) {
    bool opening = false;
    for (int i = 0; i < 80; ++i) {
      player.Wait(0.5);
      if (player.Sees("OnSkip")) {
        opening = true;
        player.Tap("OnSkip");
        continue;
      }
      GameController* game = Find<GameController>();
      if (game && game->chapter == chapter && game->level == level &&
          game->gameState == GameState::Ready && player.TopDialog().empty()) {
        return opening;
      }
    }
    ADD_FAILURE() << "level " << chapter << "-" << level << " never began, in " << player.Scene()
                  << " under " << player.TopDialog();
    return opening;
  }

  // Swaps the battle's tiles home two at a time; a tap the guide's overlay keeps away selects
  // nothing, and the next tile is tried.
  void SolveTiles(GameController& game) {
    PuzzleMode& puzzle = *game.puzzleMode;
    for (int guard = 0; guard < 40 && game.isPuzzleMode; ++guard) {
      if (!puzzle.curPiece) {
        for (const Ref<PuzzleItem>& tile : puzzle.puzzleList) {
          if (tile->isMatched) continue;
          TapNode(tile->Owner(), 0.3);
          if (puzzle.curPiece) break;
        }
      }
      PuzzleItem* selected = puzzle.curPiece;
      if (!selected) continue;
      for (const Ref<PuzzleItem>& other : puzzle.puzzleList) {
        if (other.Get() != selected &&
            Distance(other->Owner().anchoredPosition, selected->originPos) <= 1) {
          TapNode(other->Owner(), 0.5);
          break;
        }
      }
    }
    player.Wait(2);  // The picture turns in strip by strip.
    ASSERT_FALSE(game.isPuzzleMode) << "the tiles never came home";
  }

  // The level's differences, found one by one where a player sees them; the answer of the
  // chapter before, when it is revealed on the way, is viewed and left. Gives the orders shown.
  std::set<int> FindEveryDifference(int chapter, int level) {
    GameController& game = *Find<GameController>();
    const MissionType mission = game.levelInfo->MissionType;
    if (mission != MissionType::Normal) player.Wait(3);  // Jinx plays the prank.
    if (mission == MissionType::Battle) SolveTiles(game);
    std::set<int> orders;
    for (const PictureAnswer& answer : game.gameSession->Answers) orders.insert(answer.Order);
    const bool onLower = mission == MissionType::Night || mission == MissionType::Turns;
    for (int guard = 0; guard < 20 && !game.isWin; ++guard) {
      GameArea& pair = *game.gameArea;
      PictureArea& area = onLower ? *pair.downArea : *pair.upArea;
      const auto next = std::ranges::find_if(area.answers, [](auto* a) { return !a->Matched; });
      if (next == area.answers.end()) break;
      const std::size_t index = next - area.answers.begin();
      const Vec2 spot = OnPicture(area, (*next)->Position);
      if (mission == MissionType::Same) {
        const Vec2 twin = OnPicture(*pair.downArea, pair.downArea->answers[index]->Position);
        player.Tap(spot);
        player.Tap(twin);
      } else {
        player.Tap(spot);
      }
      player.Wait(0.4);
      // The answer clue of the chapter before pauses the play to reveal that answer.
      if (game.isShowLastAnswer && !revealed.contains(chapter - 1)) {
        EXPECT_TRUE(WaitForDialog("FindAnswerDialog")) << "level " << chapter << "-" << level;
        ViewTheRevealedAnswer(chapter - 1);
      }
    }
    EXPECT_TRUE(game.isWin) << "level " << chapter << "-" << level << ": " << game.wrongCount
                            << " wrong taps";
    EXPECT_EQ(game.wrongCount, 0) << "level " << chapter << "-" << level;
    return orders;
  }

  void ViewTheRevealedAnswer(int chapter) {
    player.Wait(1);
    player.Tap("OnViewClicked");
    const LevelManager& levels = LevelManager::Instance();
    const std::string puzzle = levels.GetChapter(chapter)->PuzzleDialog;
    ASSERT_TRUE(WaitForDialog(puzzle)) << "chapter " << chapter << "'s puzzle, revealed";
    auto& dialog = *dynamic_cast<ChapterPuzzleDialog*>(Dialog<>::Top());
    EXPECT_TRUE(dialog.isShowAnswer);
    EXPECT_TRUE(ClueRecodeManager::IsShowAnswer(chapter));
    revealed.insert(chapter);
    player.Tap("closeBtn");
    player.Wait(1.5);
  }

  // The clue that the level just won gives, when it has a mini-game: its cell on the win's board
  // is tapped, and the game is played to its prize and left.
  void SolveTheNewClue(int chapter, int level) {
    const LevelInfo* won =
        LevelManager::Instance().GetLevelInfo(LevelManager::Instance().GetChapter(chapter), level);
    ASSERT_NE(won, nullptr);
    for (const std::shared_ptr<Clue>& clue : won->Clues) {
      if (!clue || !clue->PuzzleDialog || !MiniGameHand::Solutions().contains(*clue->PuzzleDialog))
        continue;
      const std::string game = *clue->PuzzleDialog;
      SCOPED_TRACE(game);
      auto& win = *dynamic_cast<WinDialog*>(Dialog<>::Top());
      const auto cell = std::ranges::find(win.clueList, clue);
      ASSERT_NE(cell, win.clueList.end()) << "the clue is on the board";
      EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clue));
      const WinDialogNewClue& view = *win.clues.at(cell - win.clueList.begin());
      TapNode(view.btn ? view.btn->Owner() : view.Owner(), 0.4);
      ASSERT_TRUE(WaitForDialog(game)) << "under " << player.TopDialog();
      ASSERT_TRUE(hand.Solve(game));
      if (HasFatalFailure()) return;
      EXPECT_TRUE(WaitUntil([&] { return ClueRecodeManager::IsClueAnalysed(*clue); }, 3));
      ASSERT_TRUE(WaitUntil([&] { return player.Sees("okBtn"); }, 3)) << "solved";
      player.Tap("okBtn");
      ASSERT_TRUE(WaitForDialog("WinDialog")) << "under " << player.TopDialog();
      solved.insert(game);
    }
  }

  // Answers the chapter's truth puzzle rightly, by the taps, drags and swipes it asks for.
  void AnswerTheTruth(int chapter) {
    const std::string name = LevelManager::Instance().GetChapter(chapter)->PuzzleDialog;
    player.Tap("OnFindTheTruthClicked");
    ASSERT_TRUE(WaitForDialog(name)) << "chapter " << chapter;
    auto& dialog = *dynamic_cast<ChapterPuzzleDialog*>(Dialog<>::Top());
    if (name == "ChapterPuzzleOptions") {
      TapNode(dialog.optionBtns[dialog.chapterInfo->AnswerIndex]->Owner());
    } else if (name == "ChapterPuzzleMail") {
      Type(story::ChapterPuzzleMail::answer);
    } else if (name == "ChapterPuzzleNote") {
      auto& note = *dynamic_cast<story::ChapterPuzzleNote*>(dialog.puzzleContents.at(0).Get());
      for (std::size_t i = 0; i < note.keys.size(); ++i) {
        Drag(At(note.keys[i]->Owner()), At(*note.blocks[i]));
      }
    } else if (name == "ChapterPuzzlePhone") {
      auto& phone = *dynamic_cast<story::ChapterPuzzlePhone*>(dialog.puzzleContents.at(0).Get());
      const Vec2 screen = At(*phone.messageGroup);
      Drag(screen - Vec2{0, 200}, screen + Vec2{0, 100});
      Type(story::ChapterPuzzlePhone::code);
    } else if (name == "ChapterPuzzleMaze") {
      auto& maze = *dynamic_cast<story::MazeGame*>(dialog.puzzleContents.at(0).Get());
      player.Tap("OnPlayClick");
      player.Wait(0.6);
      for (const Vec2 way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        const Vec2 middle = At(*maze.map);
        Drag(middle, middle + way * 160);
        player.Wait(1.5);  // The walker's move.
      }
    } else {
      FAIL() << "chapter " << chapter << " has an unknown puzzle " << name;
    }
    int answer = -1;
    ASSERT_TRUE(ClueRecodeManager::GetAnswer(chapter, answer)) << "chapter " << chapter;
    EXPECT_EQ(answer, dialog.chapterInfo->AnswerIndex) << "chapter " << chapter;
    ASSERT_TRUE(WaitUntil([&] { return player.Sees("nextCanvasGroupBtn"); }, 5));
    player.Wait(1);
    player.Tap("nextCanvasGroupBtn");
  }

  // From the chapter list into the first level of the chapter just opened, by its cell.
  void EnterChapter(int chapter) {
    ASSERT_TRUE(WaitUntil([&] { return player.Scene() == "Chapters" && player.Settle(); }, 10));
    player.Wait(2.5);  // Its padlock springs open.
    ChaptersController& list = *Find<ChaptersController>();
    ChapterCell& cell = *list.cells.at(chapter - 1);
    ASSERT_TRUE(cell.cellButton->interactable) << "chapter " << chapter << " is open";
    // Scrolled to, as a player drags the list, when it lies low on the screen.
    const float screenHeight = Camera::Main().ScreenPixels().y;
    for (int drags = 0; drags < 6 && At(cell.cellButton->Owner()).y > screenHeight * 0.75f;
         ++drags) {
      // Slowly, and held before the finger lifts, so that the list does not fly on.
      const Vec2 from{540, screenHeight * 0.7f}, to = from - Vec2{0, screenHeight * 0.3f};
      player.Down(0, from);
      for (int step = 1; step <= 20; ++step) {
        player.Move(0, from + (to - from) * (step / 20.0f));
        player.Wait(Player::FrameSeconds);
      }
      player.Wait(0.3);
      player.Move(0, to);
      player.Wait(0.1);
      player.Up(0);
      player.Wait(1);
    }
    // The chapter to play from its start leads straight to its first level.
    TapNode(cell.cellButton->Owner(), 1);
    ASSERT_TRUE(WaitUntil([&] { return player.Scene() == "Game" && player.Settle(); }, 10))
        << player.Scene() << " under " << player.TopDialog();
  }

  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
  MiniGameHand hand{player};
  std::set<int> revealed;        // chapters whose answers were shown a chapter later
  std::set<std::string> solved;  // the mini-games played to their prizes
};

TEST_F(FiftyLevels, AFreshInstallPlaysTheWholeStoryByTapsAndAReplayShowsOtherDifferences) {
  player.Wait(2.5);
  ASSERT_EQ(player.Scene(), "Home");
  if (player.TopDialog() == "RewardDialog") {
    player.Tap("Close");  // COLLECT
    player.Wait(2.5);
  }
  player.Tap("playButton");

  const LevelManager& levels = LevelManager::Instance();
  ASSERT_EQ(levels.ChapterCount(), 6);
  int played = 0;
  std::set<int> firstPlay;  // of the first level, which has no clue
  for (int chapter = 1; chapter <= levels.ChapterCount(); ++chapter) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter);
    const ChapterInfo& info = *levels.GetChapter(chapter);
    const int count = static_cast<int>(info.LevelList.size());
    if (chapter > 1) EnterChapter(chapter);
    if (HasFatalFailure()) return;
    for (int level = 1; level <= count; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      const bool opening = WaitForPlay(chapter, level);
      EXPECT_EQ(opening, level == 1) << "a chapter opens with its scene";
      const std::set<int> shown = FindEveryDifference(chapter, level);
      if (chapter == 1 && level == 1) firstPlay = shown;
      ++played;
      const bool last = level == count;
      if (last) {
        // The chapter's ending plays before the result.
        EXPECT_TRUE(WaitUntil([&] { return Find<story::StoryEnding>() != nullptr; }, 5));
        EXPECT_EQ(player.TopDialog(), "");
      }
      ASSERT_TRUE(WaitForDialog("WinDialog", last ? 60 : 10)) << "under " << player.TopDialog();
      player.Wait(1);
      SolveTheNewClue(chapter, level);
      if (HasFatalFailure()) return;
      const bool hasPuzzle = !info.PuzzleDialog.empty() && info.PuzzleDialog != "None";
      if (last && hasPuzzle) {
        AnswerTheTruth(chapter);
      } else {
        player.Tap("OnNextClick");
      }
      player.Wait(1);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(played, 50);
  EXPECT_EQ(revealed, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(solved.size(), MiniGameHand::Solutions().size()) << "every kind of mini-game";

  // The way on after the last level: the maker's offer when one is at hand, then a list.
  player.Wait(1);
  if (player.TopDialog() == "InHouseAdDialog") {
    player.Back();
    player.Wait(1);
    player.Tap("OnNextClick");
  }
  ASSERT_TRUE(WaitUntil(
      [&] {
        return (player.Scene() == "Levels" || player.Scene() == "Chapters") && player.Settle();
      },
      10))
      << player.Scene();
  EXPECT_EQ(levels.PassedChapter(), levels.ChapterCount());

  // The first level again, where the story starts over, as a player finds it from home.
  for (int steps = 0; steps < 3 && player.Scene() != "Home"; ++steps) {
    player.Back();
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(1.5);
  }
  ASSERT_EQ(player.Scene(), "Home");
  player.Tap("playButton");
  WaitForPlay(1, 1);
  const std::set<int> again = FindEveryDifference(1, 1);
  ASSERT_EQ(again.size(), firstPlay.size());
  std::vector<int> common;
  std::ranges::set_intersection(firstPlay, again, std::back_inserter(common));
  EXPECT_THAT(common, testing::IsEmpty()) << "a replay shows other differences";
}

}  // namespace
}  // namespace mirelune
