/*
 * Registers the functions that build the home scenes and dialogs under their content paths, then
 * adds samples that open some of them directly. Template names carry a Scenes/ or Dialogs/ prefix,
 * while the samples and the calls they make use the bare name.
 */
#include "templates/story/story_templates.h"

#include "catalog/levels/level_manager.h"
#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "story/lists/unlock_chapter_dialog.h"
#include "templates/story/home_dialogs.h"
#include "templates/story/home_scene.h"
#include "templates/story/list_cells.h"
#include "templates/story/list_scenes.h"

namespace mirelune {

void RegisterStoryTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/Home", MakeHomeScene);
  Scenes::Current().SetPictures(SceneNavigator::Home, HomeScenePictures);
  templates.Add("Scenes/Chapters", MakeChaptersScene);
  templates.Add("Scenes/Levels", MakeLevelsScene);
  templates.Add("Dialogs/SettingDialog", MakeSettingDialog);
  templates.Add("Dialogs/UnlockChapterDialog", MakeUnlockChapterDialog);
  templates.Add("Dialogs/QuitDialog", MakeQuitDialog);
  templates.Add("Dialogs/NotificationGuideGiftDialog", MakeNotificationGuideGiftDialog);

  Samples& samples = Samples::Current();
  for (const char* plain : {"SettingDialog", "QuitDialog", "NotificationGuideGiftDialog"}) {
    // The name is captured by value because the loop variable is gone when a sample runs; the
    // literal it points at lasts as long as the program.
    samples.Add(plain, [plain] { DialogUtil::ShowDialog(plain); });
  }
  // The level list of the chapter that the player is in.
  samples.Add("Levels", [] {
    // Set before the load, so that a list that reads the chapter while it is being built finds
    // this one.
    SceneNavigator::Current().ChapterOrder = LevelManager::Instance().CurrentChapter();
    Scenes::Current().LoadNow("Levels");
  });
  samples.Add("UnlockChapterDialog", [] { UnlockChapterDialog::ShowDialog(nullptr, nullptr); });
}

}  // namespace mirelune
