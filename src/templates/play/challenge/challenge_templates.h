// Makes the challenge's scene, its board and cell, and its dialogs known under their content paths.
#pragma once

namespace mirelune {

void RegisterChallengeTemplates();

}  // namespace mirelune
