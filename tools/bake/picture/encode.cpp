/*
 * Turns a Raster into the bytes of a PNG or a JPEG, held in a string. The raster is premultiplied,
 * so the PNG path first divides the alpha back out, while the JPEG path hands the pixels over as
 * they lie and drops the alpha. Either throws a runtime_error with the library's own message when
 * encoding fails.
 */
#include "bake/picture/encode.h"

#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace mirelune::bake {
namespace {

constexpr int PngCompression = 4;
constexpr int JpegQuality = 92;

// Undoes the premultiplication, rounding to nearest by adding half the divisor: a channel of 64
// under alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels become 0, which also avoids
// dividing by zero.
std::vector<uint8_t> StraightRgba(const Raster& raster) {
  std::vector<uint8_t> bytes(raster.pixels.size() * 4);
  auto out = bytes.begin();
  for (const Pixel& pixel : raster.pixels) {
    for (int channel : {pixel.red, pixel.green, pixel.blue}) {
      *out++ = pixel.alpha == 0 ? 0 : (channel * 255 + pixel.alpha / 2) / pixel.alpha;
    }
    *out++ = pixel.alpha;
  }
  return bytes;
}

}  // namespace

std::string EncodePng(const Raster& raster) {
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                    spng_ctx_free);
  spng_ihdr header{.width = static_cast<uint32_t>(raster.width),
                   .height = static_cast<uint32_t>(raster.height),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  // Without this option there is no internal buffer for spng_get_png_buffer to hand out below.
  spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, PngCompression);
  spng_set_ihdr(encoder.get(), &header);

  const std::vector<uint8_t> rgba = StraightRgba(raster);
  int error = spng_encode_image(encoder.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
  if (error) throw std::runtime_error(spng_strerror(error));

  size_t size = 0;
  // The caller owns the buffer that libspng returns and must release it with free, separately from
  // the encoder.
  const std::unique_ptr<void, decltype(&std::free)> bytes(
      spng_get_png_buffer(encoder.get(), &size, &error), std::free);
  if (!bytes) throw std::runtime_error(spng_strerror(error));
  return {static_cast<const char*>(bytes.get()), size};
}

std::string EncodeJpeg(const Raster& raster) {
  const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
  // The worst case for this size. TJFLAG_NOREALLOC then forbids the library to swap the buffer, so
  // the output stays inside the string.
  unsigned long size = tjBufSize(raster.width, raster.height, TJSAMP_444);
  std::string bytes(size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  // BGRX matches the order of Pixel's bytes and skips the fourth. Since the colours are
  // premultiplied, see-through parts come out as if laid over black. The pitch of 0 means tightly
  // packed rows.
  if (tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(raster.pixels.data()),
                  raster.width, 0, raster.height, TJPF_BGRX, &out, &size, TJSAMP_444, JpegQuality,
                  TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0) {
    throw std::runtime_error(tjGetErrorStr2(encoder.get()));
  }
  // The call has replaced the worst case in size with the length really written.
  bytes.resize(size);
  return bytes;
}

}  // namespace mirelune::bake
