// The screens of a score-mode play and of a challenge run as journeys meet them: what is on them,
// and where a place of theirs lies for the player, on a screen 1920 pixels high.
#pragma once

#include <gtest/gtest.h>

#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_timer.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
#include "play/score/flexible_game_controller.h"

namespace mirelune {

class ScoreScreen {
 protected:
  static constexpr float ScreenHeight = 1920;

  static FlexibleGameController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<FlexibleGameController>();
  }
  static PictureArea& Area() { return *Controller()->gameArea->upArea; }

  // A place of the upper picture, from the screen's top left.
  static Vec2 OnScreen(Vec2 place) {
    const Node& picture = Area().Owner();
    const Vec2 local = place - (picture.pivot - anchor::Center) * picture.Size();
    const Vec2 screen = Camera::Main().WorldToScreen(picture.LocalToWorld(local));
    return {screen.x, ScreenHeight - screen.y};
  }
};

class ChallengeScreen {
 protected:
  static constexpr float ScreenHeight = 1920;

  // Routes to a run of the given kind and waits for its first board.
  static void Open(Player& player, ChallengeType type) {
    ChallengeController::challengeType() = static_cast<int>(type);
    SceneNavigator::GotoChallenge();
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(0.5);
    ASSERT_NE(Controller(), nullptr);
  }

  static ChallengeController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<ChallengeController>();
  }
  static ChallengeInitItems& Board() { return *Controller()->challengeInitItems; }
  static ChallengeTimer& Clock() { return *Controller()->challengeTimer; }

  // A place on the board, from the screen's top left.
  static Vec2 OnScreen(Vec2 local) {
    const Vec2 screen = Camera::Main().WorldToScreen(Board().content->LocalToWorld(local));
    return {screen.x, ScreenHeight - screen.y};
  }
};

}  // namespace mirelune
