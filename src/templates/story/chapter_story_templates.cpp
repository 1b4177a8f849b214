#include "templates/story/chapter_story_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "story/clues/important_clue_dialog.h"
#include "templates/story/clue_dialogs.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {

void RegisterChapterStoryTemplates() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  const auto dialog = [&templates](const std::string& name, Template build) {
    templates.Add("Dialogs/" + name, std::move(build));
  };

  dialog(ImportantClueDialog::TemplateName, MakeImportantClueDialog);
  samples.Add(ImportantClueDialog::TemplateName,
              [] { ShowSampleMiniGame(ImportantClueDialog::TemplateName); });
}

}  // namespace mirelune
