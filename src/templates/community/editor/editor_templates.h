// The level editor's scene, its marker and pop-up, and its dialogs.
#pragma once

namespace mirelune {

void RegisterEditorTemplates();

}  // namespace mirelune
