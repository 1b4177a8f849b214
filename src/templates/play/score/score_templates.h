// Makes the score mode's level screen, its guides and its dialogs known under their content paths.
#pragma once

namespace mirelune {

void RegisterScoreTemplates();

}  // namespace mirelune
