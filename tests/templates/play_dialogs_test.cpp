#include <gtest/gtest.h>

#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"
#include "kit/picture.h"
#include "play/pause/pause_dialog.h"
#include "story/home/setting_dialog.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// The badge picture of a switch row.
Sprite BadgeOf(AnimatedButton& row) {
  Node* picture = row.Owner().FindChild("icon");
  picture = picture ? picture->FindChild("picture") : nullptr;
  return picture && picture->Get<Image>() ? picture->Get<Image>()->sprite : Sprite();
}

// Every sound and music switch says by its badge which of the two it mutes, the same way on every
// dialog that carries them.
TEST(SwitchRows, WearTheSoundAndMusicBadges) {
  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
  player.Wait(2);
  const Sprite sound = kit::Art("Kit/icon_sound");
  const Sprite music = kit::Art("Kit/icon_music");
  ASSERT_TRUE(sound && music);

  for (const char* name : {"PauseDialog", "ChallengePauseDialog"}) {
    SCOPED_TRACE(name);
    player.Show(name);
    player.Wait(1);
    std::vector<PauseDialog*> open = Stage::Current().SceneRoot().GetAllInChildren<PauseDialog>();
    ASSERT_FALSE(open.empty());
    PauseDialog& dialog = *open.back();
    EXPECT_EQ(BadgeOf(*dialog.btnSound), sound);
    EXPECT_EQ(BadgeOf(*dialog.btnMusic), music);
  }
  player.Show("SettingDialog");
  player.Wait(1);
  auto* settings = Stage::Current().SceneRoot().GetInChildren<SettingDialog>();
  ASSERT_TRUE(settings);
  EXPECT_EQ(BadgeOf(*settings->btnSound), sound);
  EXPECT_EQ(BadgeOf(*settings->btnMusic), music);
}

}  // namespace
}  // namespace mirelune
