// PNG and JPEG, to and from bitmaps. Safe on any bytes and on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/picture/bitmap.h"

namespace mirelune {

enum class PictureFormat { Png, Jpeg };

// What the first bytes claim; only decoding shows that the rest is sound.
[[nodiscard]] std::optional<PictureFormat> PictureFormatOf(std::string_view bytes);

// A photo comes out upright, by its EXIF orientation. A truncated, corrupt or huge picture gives
// none; its size is checked before memory is taken.
[[nodiscard]] std::optional<Bitmap> DecodePicture(std::string_view bytes,
                                                  std::string* error = nullptr);

// Neither writes metadata. Both give no bytes for a bitmap that the format cannot hold.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality);  // Quality 1 to 100; alpha is dropped.

}  // namespace mirelune
