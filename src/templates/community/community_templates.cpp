/*
 * Registers the community hub, its feed cells and two level dialogs as templates under their
 * content paths, then adds samples that open the dialogs and the hub. The builders themselves are
 * declared in the header.
 */
#include "templates/community/community_templates.h"

#include "community/levels/search_failure_dialog.h"
#include "community/levels/seek_level_dialog.h"
#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace mirelune {

void RegisterCommunityTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/BattleMain", MakeBattleMainScene);
  templates.Add("Prefabs/Community/PhotoFeedCellContainer", MakePhotoFeedCellContainer);
  templates.Add("Prefabs/Community/PhotoFeedCell", MakePhotoFeedCell);
  // Puts the "Dialogs/" prefix in one place. It holds templates by reference, which is fine as it
  // is used just within this function.
  const auto dialog = [&templates](const std::string& name, Template build) {
    templates.Add("Dialogs/" + name, std::move(build));
  };
  dialog(SeekLevelDialog::TemplateName, MakeSeekLevelDialog);
  dialog(SearchFailureDialog::TemplateName, MakeSearchFailureDialog);

  Samples& samples = Samples::Current();
  samples.Add(SeekLevelDialog::TemplateName, SeekLevelDialog::ShowDialog);
  samples.Add(SearchFailureDialog::TemplateName, SearchFailureDialog::ShowDialog);
  samples.Add("BattleMain", [] { Scenes::Current().LoadNow("BattleMain"); });
}

}  // namespace mirelune
