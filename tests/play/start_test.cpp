// Every play screen turns Ready once the scene change has faded out; an ending that came first
// stands.
#include "foundation/scenes/transition_helper.h"
#include "play/game_controller.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class PlayStart : public EngineTest {};

TEST_F(PlayStart, TurnsReadyAfterTheSceneChangeUnlessThePlayHasEndedMeanwhile) {
  struct Case {
    GameState early;
    GameState after;
  };
  for (const Case& c :
       {Case{GameState::Pause, GameState::Ready}, Case{GameState::GameOver, GameState::GameOver}}) {
    Node& screen = canvas->AddChild("screen");
    GameState state = GameState::Pause;
    ReadyAfterSceneChange(state, screen.Add<Image>());
    Wait(TransitionHelper::PageTransitionDuration / 2);
    EXPECT_EQ(state, GameState::Pause);
    state = c.early;
    Wait(TransitionHelper::PageTransitionDuration);
    EXPECT_EQ(state, c.after);
    screen.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace mirelune
