/*
 * Builds content paths from level and story ids and loads what they name. Level lookups try one
 * path, while the four story lookups go through StoryArt, which falls back on other stories. Each
 * of those passes its path pattern as a function, so the fallback looks for the same kind of art
 * under another id.
 */
#include "catalog/levels/story_assets_manager.h"

#include <fmt/core.h>

#include <functional>

#include "engine/device.h"
#include "engine/draw/content.h"

namespace mirelune {
namespace {

Sprite Picture(const std::string& path) { return Content::Current().LoadSprite(path); }

// Each valid id is tried at most once, in a random order, so that missing art ends the search.
Sprite StoryArt(int storyId, const std::function<std::string(int)>& pathOf) {
  if (Sprite own = Picture(pathOf(storyId))) return own;
  const StoryAssetsManager* manager = StoryAssetsManager::Instance();
  // A copy, since tried ids are erased from it while the manager's list must stay whole. Without a
  // manager it is empty, and only the story's own art is tried.
  std::vector<int> left = manager ? manager->validStoryIds : std::vector<int>{};
  while (!left.empty()) {
    const int pick = Rng().Range(0, static_cast<int>(left.size()));
    if (Sprite other = Picture(pathOf(left[pick]))) return other;
    left.erase(left.begin() + pick);
  }
  return {};
}

}  // namespace

std::shared_ptr<PictureTemplate> StoryAssetsManager::GetPictureAreaPrefab(int levelId) {
  // Ids are padded with zeros to three digits: level 7 is Levels/Level_007.
  return PictureTemplate::Load(fmt::format("Levels/Level_{:03}", levelId));
}

std::shared_ptr<PictureTemplate> StoryAssetsManager::GetSamePictureAreaPrefab(
    int levelId, const std::string& str) {
  return PictureTemplate::Load(fmt::format("Levels/Level_{:03}{}", levelId, str));
}

std::shared_ptr<LevelAreaTemplate> StoryAssetsManager::GetNewModePictureAreaPrefab(int levelId) {
  return LevelAreaTemplate::Load(fmt::format("NewModeLevels/Level_{:03}", levelId));
}

const Template* StoryAssetsManager::GetAnswerPrefab(int levelId) {
  return Templates::Current().Find(fmt::format("NewModeAnswers/Answer_{:03}", levelId));
}

Sprite StoryAssetsManager::GetLevelPicture(int levelId) {
  return Picture(fmt::format("Pictures/Pic_{:03}", levelId));
}

Sprite StoryAssetsManager::GetFindSameLevelPicture(int levelId, bool isDown) {
  return Picture(fmt::format("Pictures/Pic_{:03}{}", levelId, isDown ? "b" : "a"));
}

Sprite StoryAssetsManager::GetQuestionPicture(int levelId) {
  return Picture(fmt::format("Pictures/{:03}_question", levelId));
}

Sprite StoryAssetsManager::GetStoryCover(int storyId) {
  // Covers pad the id to two digits, unlike the other story art: story 3 is story_cover_03 here
  // but clue_003 below.
  return StoryArt(storyId, [](int id) { return fmt::format("StoryCovers/story_cover_{:02}", id); });
}

Sprite StoryAssetsManager::GetStoryClueCharacter(int storyId) {
  return StoryArt(storyId, [](int id) { return fmt::format("StoryUI/clue_{:03}", id); });
}

Sprite StoryAssetsManager::GetStoryFailCharacter(int storyId) {
  return StoryArt(storyId, [](int id) { return fmt::format("StoryUI/fail_{:03}", id); });
}

Sprite StoryAssetsManager::GetStoryWinCharacter(int storyId, bool isEndingLevel) {
  // The suffix is captured, so a fallback to story 2 on an ending level asks for Ending_002_w.
  return StoryArt(storyId, [isEndingLevel](int id) {
    return fmt::format("Characters/Ending_{:03}{}", id, isEndingLevel ? "_w" : "");
  });
}

Sprite StoryAssetsManager::MissionIcon(int missionType) {
  const StoryAssetsManager* manager = Instance();
  // Kinds count from 1 and the list from 0: with four icons, kind 4 gives element 3, while kinds 0
  // and 5 give an empty sprite.
  if (!manager || missionType < 1 || missionType > static_cast<int>(manager->iconList.size())) {
    return {};
  }
  return manager->iconList[missionType - 1];
}

}  // namespace mirelune
