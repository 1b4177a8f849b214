/*
 * Loads a question level's template and makes one unmatched answer for each of its choices, in the
 * template's order.
 */
#include "catalog/questions/new_mode_game_session.h"

#include "catalog/levels/story_assets_manager.h"

namespace mirelune {

NewModeGameLevel NewModeGameLevel::LoadLevel(const NewModeLevelInfo& levelInfo) {
  NewModeGameLevel level;
  level.Id = levelInfo.Id;
  level.LevelInfo = levelInfo;
  level.PicturePrefab = StoryAssetsManager::GetNewModePictureAreaPrefab(level.Id);
  return level;
}

NewModeGameSession::NewModeGameSession(NewModeGameLevel level) : RawLevel(std::move(level)) {
  // Checks RawLevel, as the parameter has been moved from; without a choice list Answers stays
  // unset.
  if (!RawLevel.PicturePrefab || !RawLevel.PicturePrefab->choices) return;
  Answers.emplace();
  for (const ChoiceRect& choice : *RawLevel.PicturePrefab->choices) Answers->emplace_back(choice);
}

}  // namespace mirelune
