// The screens of a score-mode play and of a challenge run as journeys meet them: what is on them,
// where a place of theirs lies for the player, on a screen 1920 pixels high, and where a tap on
// them finds nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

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

// The point of a grid over the picture's middle that lies farthest from every difference, in the
// picture's own units.
inline Vec2 FarthestFromDifferences(const PictureArea& area) {
  const Vec2 size = area.Owner().Size();
  Vec2 best;
  float bestGap = -1;
  for (int column = -4; column <= 4; ++column) {
    for (int row = -4; row <= 4; ++row) {
      const Vec2 at{column * 0.1f * size.x, row * 0.1f * size.y};
      float gap = std::numeric_limits<float>::max();
      for (const PictureAnswer* answer : area.answers) {
        gap = std::min(gap, Distance(at, answer->Position));
      }
      if (gap > bestGap) {
        bestGap = gap;
        best = at;
      }
    }
  }
  return best;
}

// The corner of the challenge's board, 30 units in, that lies farthest from the odd item.
inline Vec2 FarthestCorner(const ChallengeInitItems& board) {
  const Vec2 odd = board.answer->anchoredPosition;
  const Vec2 half = board.content->Size() / 2 - Vec2(30, 30);
  Vec2 far = half;
  for (Vec2 corner : {Vec2(-half.x, half.y), Vec2(half.x, -half.y), Vec2(-half.x, -half.y)}) {
    if (Distance(corner, odd) > Distance(far, odd)) far = corner;
  }
  return far;
}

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
