/*
 * Takes the player's progress as a value, so rules already taken do not follow later progress.
 */
#include "story/lists/unlock_rules.h"

#include "catalog/levels/level_manager.h"

namespace mirelune {

UnlockRules UnlockRules::Now() {
  const LevelManager& levels = LevelManager::Instance();
  return {levels.PassedChapter(), levels.PassedLevel()};
}

}  // namespace mirelune
