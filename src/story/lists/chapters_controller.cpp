/*
 * Builds the chapter list when the scene starts and plays the opening of a freshly unlocked
 * chapter. LoadCells adds the cells in chapter order, and the unlock step relies on that to find
 * its cell by index. The back event leaves through the same handler as a tap on Back, unless a
 * scene change is already running.
 */
#include "story/lists/chapters_controller.h"

#include "catalog/counters/coin_group.h"
#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "engine/ui/button.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "story/lists/chapter_cell.h"

namespace mirelune {

void ChaptersController::OnStart() {
  // The lists are the home screen's own rooms: a play screen's music ends at their door.
  if (!CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC)) SoundManager::PlayHomeMusic();
  LoadCells();
  if (energyGroupButton) {
    if (auto* hearts = energyGroupButton->Owner().GetInChildren<EnergyGroup>()) {
      hearts->SetLogTag("Chapter_head_live");
    }
  }
}

void ChaptersController::LoadCells() {
  if (!contentTransform || !cellTemplate) return;
  const LevelManager& levels = LevelManager::Instance();
  for (int number = 1; number <= levels.ChapterCount(); ++number) {
    Ref<ChapterCell> cell = Instantiate<ChapterCell>(cellTemplate, *contentTransform);
    // A number without data still gets its cell, blank, so that later chapters keep their index.
    if (const ChapterInfo* info = levels.GetChapter(number)) {
      cell->SetChapterInfo(*info, StoryAssetsManager::GetStoryCover(info->StoryId));
    }
    if (number == levels.CurrentChapter()) cell->SetChapterFrame(highlightedFrame);
    cells.push_back(cell);
  }

  SceneNavigator& route = SceneNavigator::Current();
  // With 3 chapters passed, opened is 4 and its cell is cells[3]. The checks below skip the
  // animation when no such chapter or cell exists, as after the last chapter.
  const int opened = levels.PassedChapter() + 1;
  if (route.ChapterUnlockedJustNow && levels.GetChapter(opened) &&
      opened <= static_cast<int>(cells.size())) {
    Ref<ChapterCell> cell = cells[opened - 1];
    // By the rules SetChapterInfo has already shown this chapter as open; it is locked again so
    // that the animation has a padlock to open.
    cell->SetLocked(true);
    // The cell is checked again when the timer fires, since it may have gone during the delay.
    Timer::Schedule(
        UnlockDelay,
        [cell] {
          if (cell) cell->PlayUnlockAnimation();
        },
        *this);
  }
}

void ChaptersController::OnBackClicked() {
  SoundManager::ClickSound();
  SceneNavigator::GoHome();
  FirebaseAnalyticsUtil::recordUserBehavior("Chapter_head_back");
}

// Both paths return true, so a back press counts as handled even when a running scene change
// swallows it.
bool ChaptersController::HandleBackEvent() {
  // A scene change under way has the last word.
  if (TransitionHelper::IsTransitionAnimating()) return true;
  OnBackClicked();
  return true;
}

}  // namespace mirelune
