#include "templates/story/story_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog_util.h"
#include "templates/story/home_dialogs.h"
#include "templates/story/home_scene.h"

namespace mirelune {

void RegisterStoryTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/Home", MakeHomeScene);
  templates.Add("Dialogs/SettingDialog", MakeSettingDialog);
  templates.Add("Dialogs/QuitDialog", MakeQuitDialog);
  templates.Add("Dialogs/NotificationGuideGiftDialog", MakeNotificationGuideGiftDialog);

  Samples& samples = Samples::Current();
  for (const char* plain : {"SettingDialog", "QuitDialog", "NotificationGuideGiftDialog"}) {
    samples.Add(plain, [plain] { DialogUtil::ShowDialog(plain); });
  }
}

}  // namespace mirelune
