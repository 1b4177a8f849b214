/*
 * Presses the settings dialog's buttons and checks what each one changes: the stored preference,
 * the switch shown, the sound heard and the event sent. Restarts in between show that the sound
 * and music choices last.
 */
#include "story/home/setting_dialog.h"

#include "story_test.h"

namespace mirelune {
namespace {

class Settings : public StoryTest {
 protected:
  SettingDialog& Open() {
    player->Show("SettingDialog");
    player->Wait(Settling);
    SettingDialog* dialog = Find<SettingDialog>();
    EXPECT_NE(dialog, nullptr);
    // Events and effects gathered so far are dropped, so a test's next TakeEvents or TakeEffects
    // returns only what followed the opening.
    TakeEvents();
    TakeEffects();
    return *dialog;
  }
  // A reference that is not set counts as not shown.
  bool Shows(const Ref<Node>& node) { return node && node->IsShown(); }
};

TEST_F(Settings, AFirstRunShowsBothSwitchesOn) {
  Start();
  SettingDialog& dialog = Open();
  EXPECT_TRUE(Shows(dialog.soundOn) && Shows(dialog.musicOn));
  EXPECT_FALSE(Shows(dialog.soundOff) || Shows(dialog.musicOff));
}

TEST_F(Settings, SoundGoesOffSilentlyAndComesBackWithAClick) {
  Start();
  SettingDialog& dialog = Open();
  player->Tap("btnSound");
  // The fallback of -1 tells a preference that was never stored from a stored 0.
  EXPECT_EQ(Pref("is_quiet_sound", -1), 1);
  EXPECT_TRUE(Shows(dialog.soundOff));
  EXPECT_TRUE(TakeEffects().empty()) << "the click of the press that mutes is not heard";
  player->Wait(1);  // The button takes no second press at once.
  player->Tap("btnSound");
  EXPECT_EQ(Pref("is_quiet_sound", -1), 0);
  EXPECT_TRUE(Shows(dialog.soundOn));
  EXPECT_FALSE(TakeEffects().empty());
  // Nothing has taken events since Open, so both presses are reported here, in order.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Setting_sound_off", "Setting_sound_on"}));

  player->Restart();
  player->Wait(Settling);
  EXPECT_TRUE(Shows(Open().soundOn)) << "the choice is kept";
}

TEST_F(Settings, MusicStopsAndStartsAtOnceAndIsKept) {
  Start();
  Open();
  // Remembered before muting, so that the end of the test can tell that the same music came back.
  const std::string playing = Music();
  player->Tap("btnMusic");
  EXPECT_EQ(Pref("is_quiet_music", -1), 1);
  EXPECT_EQ(Music(), "");
  player->Restart();
  player->Wait(Settling);
  EXPECT_EQ(Music(), "") << "the home screen keeps quiet after a restart";
  Open();
  player->Tap("btnMusic");
  EXPECT_EQ(Music(), playing);
  // The second Open dropped the events before it, which leaves only the press that turns music on.
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Setting_music_on"});
}

TEST_F(Settings, TheOtherButtonsReportAndCloseReports) {
  Start();
  Open();
  for (const char* button : {"btnFeedBack", "btnRateUs"}) {
    player->Tap(button);
    player->Wait(Settling);
    if (std::string(button) == "btnRateUs") player->Back();  // The rating dialog is on top.
    // This wait runs for both buttons; after the rating dialog it lets the slide end, so that the
    // next tap reaches the settings dialog.
    player->Wait(Settling);
  }
  player->Tap("btnShare");
  player->Wait(1);
  player->Tap("btnClose");
  player->Wait(Settling);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Setting_feedback", "Setting_rateus",
                                                    "Setting_share", "Setting_close"}));
  EXPECT_EQ(player->TopDialog(), "");
}

}  // namespace
}  // namespace mirelune
