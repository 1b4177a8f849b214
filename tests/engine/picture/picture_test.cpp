/*
 * Checks picture decoding, encoding and resizing on small bitmaps whose right answer can be worked
 * out by hand. Pixels are four bytes each, red, green, blue and alpha, in rows from the top left.
 */
#include <gtest/gtest.h>

#include "engine/picture/codec.h"
#include "engine/picture/resample.h"

namespace mirelune {
namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

// 64 x 32, black but for its white top left quarter.
Bitmap Marked() {
  Bitmap bitmap = Bitmap::Blank(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      std::fill_n(bitmap.At(x, y), 3, x < 32 && y < 16 ? 255 : 0);
      bitmap.At(x, y)[3] = 255;
    }
  }
  return bitmap;
}

TEST(Codec, PngKeepsEveryByte) {
  // The second pixel is fully clear yet has a colour, which would be lost if colours were
  // multiplied by alpha on the way.
  const Bitmap bitmap{2, 1, {1, 2, 3, 4, 250, 251, 252, 0}};
  EXPECT_EQ(DecodePicture(EncodePng(bitmap)).value().pixels, bitmap.pixels);
}

TEST(Codec, PhotosStandUpright) {
  constexpr int WhiteCorner[] = {0, 1, 3, 2, 0, 1, 3, 2};  // In reading order.
  for (char orientation = 1; orientation <= 8; ++orientation) {
    // Split after the length because the E of Exif would be read as another hex digit. The block
    // goes in right after the two-byte start marker.
    const std::string exif = "\xFF\xE1\0\x22"s +
                             "Exif\0\0MM\0*\0\0\0\x08\0\1\1\x12\0\3\0\0\0\1\0"s + orientation +
                             std::string(6, '\0');
    const Bitmap photo = DecodePicture(EncodeJpeg(Marked(), 90).insert(2, exif)).value();
    // Corners count 0 and 1 along the top, 2 and 3 along the bottom. Orientation 6 gives 1, the
    // top right; from 5 on, width and height change places.
    const int corner = WhiteCorner[orientation - 1];
    EXPECT_EQ(photo.width, orientation < 5 ? 64 : 32);
    EXPECT_GT(*photo.At(corner % 2 * (photo.width - 1), corner / 2 * (photo.height - 1)), 200)
        << int{orientation};
  }
}

TEST(Codec, DamagedAndHugePicturesAreRefused) {
  const std::string png = EncodePng(Marked());
  std::string jpeg = EncodeJpeg(Marked(), 90);
  for (const auto& bytes : {""s, "GIF89a"s, png.substr(0, png.size() / 2), jpeg.substr(0, 30),
                            jpeg.substr(0, jpeg.size() - 20)}) {
    EXPECT_FALSE(DecodePicture(bytes)) << bytes.size();
  }
  std::string error;
  // Five bytes past the marker stand height and width, two bytes each. "uu" is 0x7575, which is
  // 30069.
  EXPECT_FALSE(DecodePicture(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "uuuu"), &error));
  EXPECT_EQ(error, "the picture is too large (30069 x 30069)");
}

TEST(Codec, A48MegapixelPhotoCanBeCut) {
  const Bitmap photo = DecodePicture(EncodeJpeg(Bitmap::Blank(8000, 6000), 50)).value();
  // JPEG has no alpha, so every decoded pixel is opaque.
  EXPECT_EQ(CentreCut(photo, 1024, 700).At(1023, 699)[3], 255);
}

TEST(Resample, CutsTheCentreAndKeepsTheShape) {
  const Bitmap strip{3, 1, {9, 9, 9, 255, 50, 60, 70, 255, 9, 9, 9, 255}};
  EXPECT_EQ(CentreCut(strip, 1, 1).pixels, (Bytes{50, 60, 70, 255}));
  EXPECT_EQ(*CentreCut({1, 1, {7, 7, 7, 255}}, 1024, 700).At(1023, 699), 7);
  EXPECT_EQ(ShrinkToFit(Marked(), 16, 16).height, 8);
  // Shrinking never enlarges.
  EXPECT_EQ(ShrinkToFit(Marked(), 500, 500).width, 64);
}

TEST(Resample, AveragesWithoutTheColourOfWhatIsInvisible) {
  // A quarter of the picture is white: 255 / 4 = 63.75, rounded to 64.
  EXPECT_EQ(ShrinkToFit(Marked(), 1, 1).pixels, (Bytes{64, 64, 64, 255}));
  const Bitmap redBesideClearGreen{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}};
  // Colours are weighted by alpha, so the clear green adds nothing; alpha itself averages to
  // 127.5, rounded to 128.
  EXPECT_EQ(ShrinkToFit(redBesideClearGreen, 1, 1).pixels, (Bytes{255, 0, 0, 128}));
}

}  // namespace
}  // namespace mirelune
