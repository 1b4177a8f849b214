/*
 * Shows one chapter's levels and takes the player into the one tapped. OnCreate reads the chapter
 * number from the route; OnStart then looks up its data, fills the header and the truth entry,
 * builds the cells and adjusts the layout. A tap runs from the cell's action through OnClickEvent,
 * which in score mode asks for energy first, to GotoLevel. A chapter without data gives an empty
 * list.
 */
#include "story/lists/levels_controller.h"

#include "catalog/counters/coin_group.h"
#include "catalog/levels/level_manager.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/sound/sound_manager.h"
#include "host/analytics/analytic_helper.h"
#include "host/config/config_controller.h"
#include "play/results/story_contexts.h"
#include "story/lists/level_cell.h"

namespace mirelune {
namespace {

// Moves a rectangle's top edge, keeping its bottom edge where it is.
void SetTopOffset(Node& node, float top) {
  // The bottom edge must be worked out before the height changes. At y -600, height 1000 and pivot
  // 0.5 it is -1100; a top of -225 then gives height 875 and y -1100 + 437.5 = -662.5.
  const float bottom = node.anchoredPosition.y - node.sizeDelta.y * node.pivot.y;
  node.sizeDelta.y = top - bottom;
  node.anchoredPosition.y = bottom + node.sizeDelta.y * node.pivot.y;
}

}  // namespace

void LevelsController::OnCreate() {
  BaseController::OnCreate();
  // Stored before OnStart runs, where every lookup depends on it.
  chapter = SceneNavigator::Current().ChapterOrder;
}

void LevelsController::OnStart() {
  // The lists are the home screen's own rooms: a play screen's music ends at their door.
  if (!CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC)) SoundManager::PlayHomeMusic();
  chapterInfo = LevelManager::Instance().GetChapter(chapter);
  if (chapterProgressBar) chapterProgressBar->Init(chapter);
  if (titleText && chapterInfo) titleText->text = chapterInfo->Title;

  // The entry needs the mini game mode, a named puzzle dialog and a passed chapter. Since this is
  // true only when chapterInfo is set, the title below can read it without another check.
  const bool showTruth = TestHelper::ShouldMiniGameMode(chapter) && chapterInfo &&
                         !chapterInfo->PuzzleDialog.empty() &&
                         LevelManager::Instance().PassedChapter() >= chapter;
  if (truthGroup) truthGroup->SetActive(showTruth);
  if (showTruth && truthTitle) truthTitle->text = chapterInfo->Question;

  LoadLevelCells();
  if (energyGroup) energyGroup->SetLogTag("List_head_live");
  if (coinGroup) coinGroup->SetLogTag("List_head_coin");
  InitView();
}

void LevelsController::LoadLevelCells() {
  if (!chapterInfo || !contentTransform || !cellTemplate) return;
  for (const LevelInfo& slot : chapterInfo->LevelList) {
    Ref<LevelCell> cell = Instantiate<LevelCell>(cellTemplate, *contentTransform);
    const int order = slot.Order;
    // The action may run long after this loop, so it copies the order and checks that the cell
    // still exists.
    cell->SetLevelInfo(chapter, slot, [this, cell, order] {
      if (cell) OnClickEvent(*cell, order);
    });
    cells.push_back(cell);
  }
}

void LevelsController::InitView() {
  // Score mode keeps the template's layout. Otherwise the progress bar is hidden and the list's
  // top edge moves to ListTopWithoutBar.
  if (TestHelper::ShouldScoreMode()) return;
  if (chapterProgressBar) chapterProgressBar->Owner().SetActive(false);
  if (scrollView) SetTopOffset(scrollView->Owner(), ListTopWithoutBar);
}

void LevelsController::OnClickEvent(LevelCell& cell, int level) {
  // Keeps a second tap from asking for energy again while a level is being entered.
  if (isClick) return;
  SoundManager::ClickSound();
  // Outside score mode, or with no energy counter in the scene, entering a level costs nothing.
  if (!TestHelper::ShouldScoreMode() || !energyGroup) {
    GotoLevel(level);
    return;
  }
  // The result decides whether the list still takes taps: true blocks them, false lets the player
  // try again. The level opens from the callback and not from here.
  isClick = energyGroup->ConsumeEnergy(cell.Owner().WorldPosition(),
                                       Guard([this, level] { GotoLevel(level); }), false);
}

void LevelsController::GotoLevel(int level) { SceneNavigator::GotoLevel(chapter, level); }

void LevelsController::OnBackClicked() {
  SoundManager::ClickSound();
  SceneNavigator::GotoChapterList(false);
  FirebaseAnalyticsUtil::recordUserBehavior("List_head_back");
}

bool LevelsController::HandleBackEvent() {
  // A scene change under way has the last word.
  if (TransitionHelper::IsTransitionAnimating()) return true;
  OnBackClicked();
  return true;
}

void LevelsController::OnTruthClicked() {
  // Only the chapter data is checked here; that a puzzle dialog is named was settled when OnStart
  // showed the entry.
  if (!chapterInfo) return;
  DialogUtil::ShowDialogWithContext(chapterInfo->PuzzleDialog,
                                    ChapterPuzzleDialogContext(chapter, nullptr, nullptr));
  FirebaseAnalyticsUtil::recordUserBehavior("level_truth_enter_click");
}

}  // namespace mirelune
