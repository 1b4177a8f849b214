// Standing a photo upright by the way the camera was held.
#pragma once

#include <string_view>

#include "engine/picture/bitmap.h"

namespace mirelune {

// The EXIF orientation of a JPEG file, 1 to 8; 1 (upright) when it names none.
int ExifOrientation(std::string_view jpeg);

Bitmap Upright(Bitmap stored, int orientation);

}  // namespace mirelune
