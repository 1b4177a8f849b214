/*
 * Shows how a play ended and turns the player's choice into a scene change. Each ShowDialog opens
 * its dialog by template name, OnCreate ties the buttons to handlers, and the handlers call
 * SceneNavigator. The win dialog also receives the id of the played level through its context, and
 * retrying a failed play first rolls the manager's level back.
 */
#include "community/battle/photo_battle_dialogs.h"

#include "catalog/counters/coin_group.h"
#include "community/levels/online_game_manager.h"
#include "engine/ui/canvas.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/platform_utils.h"

namespace mirelune {

// The win dialog.

void PhotoBattleWinDialog::ShowDialog(const std::string& levelId) {
  PhotoBattleWinContext context;
  context.LevelId = levelId;
  DialogUtil::ShowDialogWithContext(TemplateName, context);
}

void PhotoBattleWinDialog::OnCreate() {
  Dialog::OnCreate();
  if (AnimatedButton* button = nextBtn) button->onClick.Add(*this, [this] { OnNextClick(); });
  if (AnimatedButton* button = homeBtn) button->onClick.Add(*this, [this] { OnHomeClick(); });
  if (AnimatedButton* button = shareBtn) button->onClick.Add(*this, [this] { OnShareClick(); });
  if (Node* hearts = energyGroupButton) {
    if (auto* group = hearts->Need<EnergyGroup>()) group->SetLogTag("Online_finish_head_live");
  }
  if (Node* coins = coinGroupButton) {
    if (auto* group = coins->Need<CoinGroup>()) group->SetLogTag("Online_finish_head_coin");
  }
}

void PhotoBattleWinDialog::OnDestroy() {
  // Wired fields may be empty, so each button is tested before its handler is removed.
  for (AnimatedButton* button : {nextBtn.Get(), homeBtn.Get(), shareBtn.Get()}) {
    if (button) button->onClick.Remove(*this);
  }
}

void PhotoBattleWinDialog::Show() {
  Dialog::Show();
  canvas = Owner().Need<Canvas>();
  // The stars are sorted one step above the dialog: with the dialog at 10 they get 11.
  if (Canvas* own = canvas; own && starGroup) starGroup->sortingOrder = own->sortingOrder + 1;
  FirebaseAnalyticsUtil::recordUserBehavior("Online_finish_show");
}

// The back key acts as Home, and true reports the event as handled.
bool PhotoBattleWinDialog::HandleBackEvent() {
  OnHomeClick();
  return true;
}

void PhotoBattleWinDialog::OnHomeClick() {
  Close();
  SoundManager::ClickSound();
  SceneNavigator::GotoBattleMain();
  FirebaseAnalyticsUtil::recordUserBehavior("Online_finish_head_back");
}

void PhotoBattleWinDialog::OnNextClick() {
  // Both layers go down together, so the stars stay one above the dialog: 10 and 11 become 9 and
  // 10.
  if (Canvas* own = canvas) --own->sortingOrder;
  if (Canvas* stars = starGroup) --stars->sortingOrder;
  SoundManager::ClickSound();
  SceneNavigator::GotoPhotoBattle(
      *this,
      [this] {
        // The feed position advances inside the callback given to GotoPhotoBattle, not at the tap
        // itself. Without a photo list only the dialog is closed.
        if (ListModel* list = OnlineGameManager::Instance().GetListData(ListType::Photo)) {
          ++list->enterIndex;
        }
        Close();
      },
      nullptr);
  FirebaseAnalyticsUtil::recordUserBehavior("Online_finish_continue");
}

void PhotoBattleWinDialog::OnShareClick() {
  SoundManager::ClickSound();
  // Uses the id stored when the dialog opened, so sharing does not depend on the manager's current
  // level.
  PlatformUtils::ShareLevel(dialogContext.LevelId);
  FirebaseAnalyticsUtil::recordUserBehavior("Online_finish_share");
}

// The fail dialog.

void PhotoBattleFailDialog::ShowDialog() { DialogUtil::ShowDialog(TemplateName); }

void PhotoBattleFailDialog::OnCreate() {
  Dialog::OnCreate();
  if (AnimatedButton* button = backBtn) button->onClick.Add(*this, [this] { OnBackClick(); });
  if (AnimatedButton* button = retryBtn) button->onClick.Add(*this, [this] { OnRetryClick(); });
}

bool PhotoBattleFailDialog::HandleBackEvent() {
  OnBackClick();
  return true;
}

void PhotoBattleFailDialog::OnBackClick() {
  SoundManager::ClickSound();
  SceneNavigator::GotoBattleMain();
}

void PhotoBattleFailDialog::OnRetryClick() {
  // The flag is not lowered again in this class, so a second tap cannot revert the level twice.
  if (isClickRetry) return;
  isClickRetry = true;
  SoundManager::ClickSound();
  // Must precede RetryScene: the controller's OnStart takes its level from the manager, which has
  // to offer the failed one again.
  OnlineGameManager::Instance().LevelResRevert();
  LoadingDialog::EndLoading(false);
  SceneNavigator::RetryScene();
}

// The daily chain's end.

void ChallengeWinDialog::ShowDialog() { DialogUtil::ShowDialog(TemplateName); }

void ChallengeWinDialog::OnCreate() {
  Dialog::OnCreate();
  // Back and close do the same thing here, and either may be absent.
  for (AnimatedButton* button : {backBtn.Get(), closeBtn.Get()}) {
    if (button) button->onClick.Add(*this, [] { SceneNavigator::GotoBattleMain(); });
  }
}

}  // namespace mirelune
