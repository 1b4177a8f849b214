// Hands the level editor the desktop's stand-ins for the camera and the photo gallery.
#pragma once

#include <string>

namespace mirelune {

void PlugPhotoPicker(const std::string& dataFolder, bool scripted);

}  // namespace mirelune
