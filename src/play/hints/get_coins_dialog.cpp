/*
 * Offers a hint video while game time is stopped, and lets play go on through the resume event
 * however the offer is left.
 */
#include "play/hints/get_coins_dialog.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "foundation/events/game_events.h"
#include "play/play_services.h"

namespace mirelune {

void GetCoinsDialog::Show() {
  Dialog::Show();
  Time::SetScale(0);
  if (Node* tick = checkedObject) tick->SetActive(isChecked);
  FirebaseAnalyticsUtil::recordUserBehavior("Free_hint_guide_show");
}

void GetCoinsDialog::OnWatchClicked() {
  AppRewardAd::Hint().ShowAd();
  Close();
  // The box is saved only on this path; closing the offer discards it.
  if (isChecked) ConfigController::SetGetCoinsDontShowAgain();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_guide_watch");
}

void GetCoinsDialog::OnCheckClicked() {
  isChecked = !isChecked;
  if (Node* tick = checkedObject) tick->SetActive(isChecked);
}

void GetCoinsDialog::OnCloseClicked() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_guide_close");
}

// Both buttons end here, so the time scale set to 0 by Show is restored either way.
void GetCoinsDialog::Close() {
  Time::SetScale(1);
  Dialog::Close([] { GameEvents::Current().GameResumeEvent.Raise(); });
}

}  // namespace mirelune
