/*
 * Shows one level's data in its cell and passes taps to an action supplied by the list.
 * SetLevelInfo comes first, since the stars and the mission icon are read from the chapter and
 * level it stores. The lock is worked out once there and then drives the button, the shade and the
 * star group.
 */
#include "story/lists/level_cell.h"

#include "catalog/levels/level_info.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/config/config_controller.h"
#include "story/lists/unlock_rules.h"

namespace mirelune {

void LevelCell::SetLevelInfo(int chapterNumber, const LevelInfo& info, Action onClick) {
  chapter = chapterNumber;
  // Only the address is kept, so the level data must outlive the cell.
  levelInfo = &info;
  onClickEvent = std::move(onClick);
  ShowStars();
  if (levelText) levelText->text = std::to_string(info.Order);

  const bool locked = UnlockRules::Now().IsLevelLocked(chapter, info.Order);
  if (cellButton) cellButton->interactable = !locked;
  if (lockedMask) lockedMask->SetActive(locked);
  ShowMissionIcon(false);
  InitScoreMode(locked);
}

void LevelCell::ShowStars() {
  if (!levelInfo) return;
  const int won =
      ChapterProgressManager::Instance().GetLevelCollectGoalCount(chapter, levelInfo->Order);
  // Only stars not won are redrawn; the others keep the picture they came with. With 2 of 3 won,
  // just index 2 changes, and a negative count is treated as 0.
  for (int i = std::max(won, 0); i < static_cast<int>(stars.size()); ++i) {
    if (stars[i]) stars[i]->sprite = unCollectSprite;
  }
}

// A locked level shows its mission too, so that the player sees what is coming.
void LevelCell::ShowMissionIcon(bool) {
  if (!iconObj || !levelInfo) return;
  const int mission = static_cast<int>(levelInfo->MissionType);
  // Mission 0 means there is no icon to show.
  if (mission == 0) {
    iconObj->SetActive(false);
    return;
  }
  iconObj->SetActive(true);
  if (icon) {
    icon->sprite = StoryAssetsManager::MissionIcon(mission);
    // Without a sprite there is no native size to take, so the icon keeps its own.
    if (icon->sprite) icon->SetNativeSize();
  }
}

void LevelCell::InitScoreMode(bool isLocked) {
  if (!starGroup) return;
  if (!TestHelper::ShouldScoreMode()) {
    starGroup->SetActive(false);
    return;
  }
  starGroup->SetActive(!isLocked);
  if (!isLocked) ShowStars();
}

// Does not look at the lock itself: SetLevelInfo makes the button of a locked level ignore taps.
void LevelCell::OnClick() {
  Run(onClickEvent);
  FirebaseAnalyticsUtil::recordUserBehavior("List_click");
}

}  // namespace mirelune
