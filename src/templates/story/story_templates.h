// Makes the home screen, the chapter and level lists and their dialogs known, with their samples.
#pragma once

namespace mirelune {

void RegisterStoryTemplates();

}  // namespace mirelune
