// Turns level and story ids into the content paths of the level templates, the level pictures
// and the story art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/levels/picture_template.h"
#include "catalog/questions/level_area_template.h"
#include "engine/draw/sprite.h"
#include "engine/scene/templates.h"
#include "foundation/singleton.h"

namespace mirelune {

class StoryAssetsManager final : public ComponentSingleton<StoryAssetsManager> {
 public:
  // Story ids that have art, tried in turn when a chapter's own art is missing.
  std::vector<int> validStoryIds;
  // The mission icons: element k for mission kind k + 1.
  std::vector<Sprite> iconList;

  static std::shared_ptr<PictureTemplate> GetPictureAreaPrefab(int levelId);
  // `str` is "a" or "b".
  static std::shared_ptr<PictureTemplate> GetSamePictureAreaPrefab(int levelId,
                                                                   const std::string& str);
  static std::shared_ptr<LevelAreaTemplate> GetNewModePictureAreaPrefab(int levelId);
  static const Template* GetAnswerPrefab(int levelId);

  // Empty when the content has no such picture.
  static Sprite GetLevelPicture(int levelId);
  static Sprite GetFindSameLevelPicture(int levelId, bool isDown);
  static Sprite GetQuestionPicture(int levelId);

  // The chapter's own art, else that of a valid story id; empty when none has it.
  static Sprite GetStoryCover(int storyId);
  static Sprite GetStoryClueCharacter(int storyId);
  static Sprite GetStoryFailCharacter(int storyId);
  static Sprite GetStoryWinCharacter(int storyId, bool isEndingLevel);

  // The icon of a mission kind from 1; empty for a plain level or without the manager.
  static Sprite MissionIcon(int missionType);
};

}  // namespace mirelune
