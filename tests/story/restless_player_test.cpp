#include <set>

#include "engine/data/random.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "story_test.h"

namespace mirelune {
namespace {

class RestlessPlayer : public StoryTest {};

// Taps anywhere and the back key, at any moment of a scene change or a dialog's slide, leave the
// home screen and the lists where a player can go on: the way home still leads home.
TEST_F(RestlessPlayer, TapsAndTheBackKeyAtAnyMomentLeaveAWayOn) {
  StartWith({{"passed_chapter", Json(1)}, {"current_chapter", Json(2)}, {"current_lvl", Json(3)}});
  Random random(7);
  std::set<std::string> visited;
  const std::vector<std::function<void()>> starts = {
      [] { SceneNavigator::GoHome(); }, [] { SceneNavigator::GotoChapterList(false); },
      [] { SceneNavigator::GotoLevelList(1); }, [] { SceneNavigator::GotoLevelList(2); }};
  for (const auto& start : starts) {
    Dialog<>::ClearAllDialogs();
    Go(start);
    for (int step = 0; step < 150; ++step) {
      if (random.Value() < 0.15f) {
        player->Back();
      } else {
        player->Tap(Vec2(random.Range(0.f, 1080.f), random.Range(0.f, 1920.f)));
      }
      player->Wait(random.Range(0.f, 0.5f));
      if (player->HasQuit()) {
        player->Restart();
        player->Wait(Settling);
      }
      const std::string scene = player->Scene();
      visited.insert(scene);
      // The home screen's community button leads to the hub, whose back key leads home again,
      // and whose daily challenge plays its levels; its editor button leads to the editor, whose
      // way back leads to the hub.
      ASSERT_TRUE(scene == "Home" || scene == "Chapters" || scene == "Levels" || scene == "Game" ||
                  scene == "BattleMain" || scene == "PhotoBattle" || scene == "PhotoEditor")
          << scene;
      // The level screen is another story; the home screen and the lists are this one.
      if (scene == "Game" && !TransitionHelper::IsTransitionAnimating()) break;
    }
  }
  EXPECT_GE(visited.size(), 3u) << "the taps found their way about";

  Dialog<>::ClearAllDialogs();
  Go(SceneNavigator::GoHome);
  EXPECT_EQ(player->Scene(), "Home");
  while (!player->TopDialog().empty()) {
    player->Back();
    player->Wait(Settling);
  }
  player->Tap("playButton");
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "Game");
}

}  // namespace
}  // namespace mirelune
