// Content that the game's own server can serve: thirteen black pictures of 16 by 16, Pic_101 to
// Pic_113, each level with one white dot as its difference.
#pragma once

#include <string>

#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "support/scratch_folder.h"

namespace mirelune {

inline void WriteSampleLevels(const ScratchFolder& content) {
  for (int id = 101; id <= 113; ++id) {
    WriteFileDurably(content / ("Pictures/Pic_" + std::to_string(id) + ".jpg"),
                     EncodeJpeg(Bitmap::Blank(16, 16), 90));
    WriteFileDurably(content / ("Levels/Level_" + std::to_string(id) + ".json"),
                     R"({"diffItems":[{"x":2.5,"y":4.5,"sprite":"Levels/dot"}]})");
  }
  WriteFileDurably(content / "Levels/dot.png", EncodePng({1, 1, {255, 255, 255, 255}}));
}

}  // namespace mirelune
