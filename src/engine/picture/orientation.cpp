/*
 * Reads the EXIF orientation of a JPEG and rearranges a decoded bitmap to match it.
 * ExifOrientation answers 1 for a missing or invalid tag, and Upright returns such a bitmap as it
 * is.
 */
#include "engine/picture/orientation.h"

#include <libexif/exif-data.h>

#include <cstring>
#include <memory>

namespace mirelune {

int ExifOrientation(std::string_view jpeg) {
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
      exif_data_new_from_data(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size()),
      exif_data_unref);
  if (!exif) return 1;
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  // The read below takes two bytes, so a shorter entry must not reach it.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

Bitmap Upright(Bitmap stored, int orientation) {
  if (orientation == 1) return stored;
  const bool sideways = orientation >= 5;
  const bool fromRight = orientation == 2 || orientation == 3 || orientation >= 7;
  const bool fromBottom =
      orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;

  Bitmap upright = sideways ? Bitmap::Blank(stored.height, stored.width)
                            : Bitmap::Blank(stored.width, stored.height);
  for (int y = 0; y < upright.height; ++y) {
    for (int x = 0; x < upright.width; ++x) {
      // Finds the stored pixel for each upright one. With orientation 6, a 4 x 3 picture becomes 3
      // x 4, and its pixel (0, 0) comes from column 0 and row 3 - 1 - 0 = 2, the stored bottom
      // left.
      const int column = sideways ? y : x;
      const int row = sideways ? x : y;
      std::memcpy(upright.At(x, y),
                  stored.At(fromRight ? stored.width - 1 - column : column,
                            fromBottom ? stored.height - 1 - row : row),
                  Bitmap::Channels);
    }
  }
  return upright;
}

}  // namespace mirelune
