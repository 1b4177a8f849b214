/*
 * Holds the session and derives isCountingDown from two facts, that the count has begun and that
 * play is not blocked.
 */
#include "story/questions/game_base_mode.h"

namespace mirelune {

void GameBaseMode::SetGameSession(std::shared_ptr<NewModeGameSession> value) {
  if (!value || value == gameSession) return;
  // Stored before the hook runs, as an override may already read GameSession().
  gameSession = std::move(value);
  StartNewGameSession(*gameSession);
}

void GameBaseMode::BlockClick(bool isBlocked) {
  isClickBlocked = isBlocked;
  isCountingDown = !isBlocked && countBegun;
}

void GameBaseMode::BeginCount() {
  countBegun = true;
  isCountingDown = !isClickBlocked;
}

void GameBaseMode::EndCount() {
  countBegun = false;
  isCountingDown = false;
}

}  // namespace mirelune
