// Makes the community play screens, their dialogs and the run's blinds known under their content
// paths, with samples that open each on real levels.
#pragma once

namespace mirelune {

void RegisterBattleTemplates();
void RegisterBattleScenes();
void RegisterBattleDialogs();

}  // namespace mirelune
