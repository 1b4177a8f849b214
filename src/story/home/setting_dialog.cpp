/*
 * Keeps two switches in step with the stored preferences and hands the other buttons on to
 * platform and dialog helpers. Starting reads the preferences into the flags and draws from them;
 * a tap flips a flag, stores it and draws again. The preferences hold the opposite sense, quiet
 * rather than on, so each read and write negates the value.
 */
#include "story/home/setting_dialog.h"

#include "foundation/dialogs/dialog_util.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

void ShowExactly(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

const char* OnOrOff(bool on) { return on ? "_on" : "_off"; }

}  // namespace

void SettingDialog::OnStart() {
  // The null check lets a layout leave out any of the buttons.
  const auto bind = [this](const Ref<AnimatedButton>& button, void (SettingDialog::*handler)()) {
    if (button) button->onClick.Add(*this, handler);
  };
  bind(btnClose, &SettingDialog::Close);
  bind(btnSound, &SettingDialog::ToggleSound);
  bind(btnMusic, &SettingDialog::ToggleMusic);
  bind(btnFeedBack, &SettingDialog::ClickFeedBack);
  bind(btnRateUs, &SettingDialog::ClickRateUs);
  bind(btnShare, &SettingDialog::ClickShare);

  isSoundOn = !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_SOUND);
  isMusicOn = !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC);
  SetSoundByState();
  SetMusicByState();
}

void SettingDialog::SetSoundByState() {
  ShowExactly(soundOn, isSoundOn);
  ShowExactly(soundOff, !isSoundOn);
}

// Starts or stops the music as well as swapping the pictures, so merely opening the dialog with
// music on calls PlayHomeMusic.
void SettingDialog::SetMusicByState() {
  ShowExactly(musicOn, isMusicOn);
  ShowExactly(musicOff, !isMusicOn);
  if (isMusicOn) {
    SoundManager::PlayHomeMusic();
  } else {
    // Both kinds of music are stopped, so the switch works whichever is playing.
    SoundManager::StopHomeMusic();
    SoundManager::StopLevelMusic();
  }
}

void SettingDialog::ToggleSound() {
  isSoundOn = !isSoundOn;
  CPlayerPrefs::SetBool(PrefKeys::IS_QUIET_SOUND, !isSoundOn);
  SoundManager::SetQuiet(!isSoundOn);
  SetSoundByState();
  // The click comes after SetQuiet, so it is played under the new setting and not the old one.
  SoundManager::ClickSound();
  // The event names the state after the tap: switching sound off logs Setting_sound_off.
  FirebaseAnalyticsUtil::recordUserBehavior(std::string("Setting_sound") + OnOrOff(isSoundOn));
}

void SettingDialog::ToggleMusic() {
  isMusicOn = !isMusicOn;
  CPlayerPrefs::SetBool(PrefKeys::IS_QUIET_MUSIC, !isMusicOn);
  SetMusicByState();
  SoundManager::ClickSound();
  FirebaseAnalyticsUtil::recordUserBehavior(std::string("Setting_music") + OnOrOff(isMusicOn));
}

void SettingDialog::ClickFeedBack() {
  SoundManager::ClickSound();
  PlatformUtils::ContactUs();
  FirebaseAnalyticsUtil::recordUserBehavior("Setting_feedback");
}

void SettingDialog::ClickRateUs() {
  SoundManager::ClickSound();
  DialogUtil::ShowDialog("RateUsDialog");
  FirebaseAnalyticsUtil::recordUserBehavior("Setting_rateus");
}

void SettingDialog::ClickShare() {
  SoundManager::ClickSound();
  PlatformUtils::ShareApp();
  FirebaseAnalyticsUtil::recordUserBehavior("Setting_share");
}

void SettingDialog::Close() {
  // A repeated call while the dialog is closing must not log a second event.
  if (IsClosing()) return;
  Dialog<>::Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Setting_close");
}

}  // namespace mirelune
