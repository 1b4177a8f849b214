// The picture decoder, which reads downloads, photos and the content: any bytes give a sound
// bitmap or none.
#include "engine/picture/codec.h"
#include "fuzz_target.h"

using mirelune::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<mirelune::Bitmap> bitmap =
      mirelune::DecodePicture(mirelune::fuzz::Bytes(data, size));
  if (!bitmap) return 0;
  Require(bitmap->width > 0 && bitmap->height > 0, "a decoded picture has pixels");
  Require(bitmap->pixels.size() ==
              static_cast<std::size_t>(bitmap->width) * bitmap->height * mirelune::Bitmap::Channels,
          "a decoded picture holds all its pixels");
  return 0;
}
