/*
 * Runs three linked dialogs over a paused level: the pause itself, the warning before a costly
 * exit, and the question whether the level was liked. OnStart binds the pause buttons and
 * reapplies the saved quiet flags, and the handlers then switch scenes, open the next dialog or
 * close. GameResumeEvent is what sets the level going again, so a handler that leaves or hands
 * over to another dialog must keep its own closing from raising it. It does so by clearing
 * resumeTimer first or by calling Dialog::Close directly.
 */
#include "play/pause/pause_dialog.h"

#include "engine/platform/host.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

void Resume() { GameEvents::Current().GameResumeEvent.Raise(); }

// An unwired image or an unset sprite leaves the picture as it was.
void ShowPicture(Image* image, const Sprite& sprite) {
  if (image && sprite) image->sprite = sprite;
}

// Null when the level has no info or its info has no author, so callers test the result. The level
// info keeps ownership.
const AuthorInfo* CurrentCredit() {
  LevelManager& levels = LevelManager::Instance();
  const LevelInfo* info = levels.GetLevelInfo(levels.GetCurrentChapter(), levels.CurrentLevel());
  return info ? info->Author.get() : nullptr;
}

// A missing address and an empty one are treated alike, and without a current Host nothing opens.
void OpenLink(const std::optional<std::string>& url) {
  if (!url || url->empty()) return;
  if (Host* host = Host::Current()) host->OpenUrl(*url);
}

}  // namespace

void PauseDialog::OnStart() {
  // Unwired buttons are skipped, so a layout may leave some of them out.
  const auto bind = [this](AnimatedButton* button, void (PauseDialog::*handler)()) {
    if (button) button->onClick.Add(*this, [this, handler] { (this->*handler)(); });
  };
  bind(btnSound, &PauseDialog::ChangeSound);
  bind(btnMusic, &PauseDialog::ChangeMusic);
  bind(btnContinue, &PauseDialog::ClickContinue);
  bind(btnHome, &PauseDialog::GoHomeScene);
  bind(btnLevelList, &PauseDialog::GoLevelListScene);
  bind(btnFeedback, &PauseDialog::GoFeedback);

  if (CPlayerPrefs::GetBool(QuietSoundKey)) {
    SoundManager::SetQuiet(true);
    ShowPicture(btnSoundImage, btnSoundCloseSprite);
  } else {
    SoundManager::SetQuiet(false);
    // Stores an explicit 0, so the key exists from the first pause onwards.
    CPlayerPrefs::SetInt(QuietSoundKey, 0);
    ShowPicture(btnSoundImage, btnSoundSprite);
  }
  // Caches the saved flag. ChangeMusic decides by the cache, while ChangeSound reads its key
  // afresh. Only the field and the picture are set here; no music is started or stopped.
  isQuietBGM = CPlayerPrefs::GetBool(QuietMusicKey);
  if (!isQuietBGM) CPlayerPrefs::SetInt(QuietMusicKey, 0);
  ShowPicture(btnMusicImage, isQuietBGM ? btnMusicCloseSprite : btnMusicSprite);
}

void PauseDialog::ChangeSound() {
  if (CPlayerPrefs::GetBool(QuietSoundKey)) {
    SoundManager::SetQuiet(false);
    CPlayerPrefs::SetInt(QuietSoundKey, 0);
    ShowPicture(btnSoundImage, btnSoundSprite);
    FirebaseAnalyticsUtil::recordUserBehavior("Pause_sound_on");
  } else {
    // The click is requested before quiet is switched on, while sound is still allowed.
    SoundManager::ClickSound();
    SoundManager::SetQuiet(true);
    CPlayerPrefs::SetInt(QuietSoundKey, 1);
    ShowPicture(btnSoundImage, btnSoundCloseSprite);
    FirebaseAnalyticsUtil::recordUserBehavior("Pause_sound_off");
  }
}

void PauseDialog::ChangeMusic() {
  SoundManager::ClickSound();
  if (isQuietBGM) {
    SoundManager::PlayLevelMusic();
    isQuietBGM = false;
    CPlayerPrefs::SetInt(QuietMusicKey, 0);
    ShowPicture(btnMusicImage, btnMusicSprite);
    FirebaseAnalyticsUtil::recordUserBehavior("Pause_music_on");
  } else {
    // Both the home and the level track are stopped, whereas switching on again starts only the
    // level's.
    SoundManager::StopHomeMusic();
    SoundManager::StopLevelMusic();
    isQuietBGM = true;
    CPlayerPrefs::SetInt(QuietMusicKey, 1);
    ShowPicture(btnMusicImage, btnMusicCloseSprite);
    FirebaseAnalyticsUtil::recordUserBehavior("Pause_music_off");
  }
}

void PauseDialog::ClickContinue() {
  Close();
  SoundManager::ClickSound();
  FirebaseAnalyticsUtil::recordUserBehavior("Pause_play");
}

void PauseDialog::OnClosedClicked() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Pause_close");
}

void PauseDialog::Close() {
  // resumeTimer is read when the callback runs, so it must have its final value before Close is
  // called.
  Dialog::Close(Guard([this] {
    if (resumeTimer) Resume();
  }));
}

// All three conditions must hold. With infinite hearts, for example, the player leaves at once
// even if the level charges for quitting.
bool PauseDialog::LeavingAsksFirst() const {
  return !WalletManager::Instance().IsHeartsInfinite() && dialogContext.ConsumesHeartIfQuit &&
         !TestHelper::ShouldScoreMode();
}

void PauseDialog::GoHomeScene() {
  SoundManager::ClickSound();
  // Cleared before Close, or the level would run on behind the quit question. If the player stays,
  // QuitGameDialog::Close raises the resume instead.
  resumeTimer = false;
  Close();
  if (LeavingAsksFirst()) {
    QuitGameDialogContext context;
    context.TargetAction = QuitGameTargetType::GoHome;
    DialogUtil::ShowDialogWithContext("QuitGameDialog", context);
  } else {
    SceneNavigator::GoHome();
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Pause_home");
}

void PauseDialog::GoLevelListScene() {
  SoundManager::ClickSound();
  resumeTimer = false;
  Close();
  // A battle goes back to its own main screen before the heart question is considered.
  if (dialogContext.GameMode == GameMode::Battle) return SceneNavigator::GotoBattleMain();
  if (LeavingAsksFirst()) {
    QuitGameDialogContext context;
    context.TargetAction = QuitGameTargetType::GoToList;
    DialogUtil::ShowDialogWithContext("QuitGameDialog", context);
  } else {
    SceneNavigator::GotoLevelList();
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Pause_list");
}

void PauseDialog::GoFeedback() {
  // Copied so that the callback owns its text and does not depend on this dialog still existing.
  std::string levelId = dialogContext.LevelId;
  // Goes past PauseDialog::Close, so play stays paused while PreferDialog is up; that dialog
  // resumes it on closing.
  Dialog::Close([levelId] {
    std::string id = levelId;
    if (id.empty()) {
      LevelManager& levels = LevelManager::Instance();
      const LevelInfo* info =
          levels.GetLevelInfo(levels.GetCurrentChapter(), levels.CurrentLevel());
      if (info) id = std::to_string(info->Id);
    }
    DialogUtil::ShowDialogWithContext("PreferDialog", PreferDialogContext(id));
    PlatformUtils::ReportEvent("game", "feedBack", "click");
  });
}

void PauseDialog::OnCcClicked() {
  if (const AuthorInfo* credit = CurrentCredit()) OpenLink(credit->CCUrl());
}

void PauseDialog::OnUrlClicked() {
  if (const AuthorInfo* credit = CurrentCredit()) OpenLink(credit->Url);
}

void QuitGameDialog::OnQuitGameClick() {
  // The heart is taken before the scene changes, and no resume is raised because the level is
  // being left.
  WalletManager::Instance().ConsumeHeart();
  if (dialogContext.TargetAction == QuitGameTargetType::GoHome) {
    SceneNavigator::GoHome();
  } else {
    SceneNavigator::GotoLevelList();
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_live_quit");
}

void QuitGameDialog::OnCancleClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_live_cancel");
  Close();
}

void QuitGameDialog::OnCloseClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_live_close");
  Close();
}

// Cancelling and closing both come through here, so staying in the level sets it going again.
void QuitGameDialog::Close() { Dialog::Close(Resume); }

void PreferDialog::OnLikeClick() {
  FeedbackUtils::Like(dialogContext.LevelId);
  Close();
  TipController::ShowTip(Thanks);
}

void PreferDialog::OnDislikeClick() {
  FeedbackUtils::Dislike(dialogContext.LevelId);
  const std::string id = dialogContext.LevelId;
  // Uses the base Close with its own callback, so opening the feedback form does not raise the
  // resume.
  Dialog::Close(
      [id] { DialogUtil::ShowDialogWithContext("FeedbackDialog", FeedbackDialogContext(id)); });
}

void PreferDialog::OnCloseClick() { Close(); }

void PreferDialog::Close() { Dialog::Close(Resume); }

}  // namespace mirelune
