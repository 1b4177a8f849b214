/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and back, through spng and turbojpeg. DecodePicture
 * chooses the decoder by the first bytes; either one reads the header, gets its memory from
 * RoomFor and only then decodes the pixels. Failures on the way are thrown, and DecodePicture
 * turns them into an empty result with a message. The encoders give an empty string instead.
 */
#include "engine/picture/codec.h"

#include <fmt/core.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/picture/orientation.h"

namespace mirelune {
namespace {

constexpr std::int64_t MaxSide = 32768;
// 67108864 pixels, which at four bytes each take 256 MiB. A strip of 32768 x 2048 just fits both
// limits.
constexpr std::int64_t MaxPixels = 8192 * 8192;
constexpr std::size_t MaxPngMetadataBytes = 16 << 20;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

Bitmap RoomFor(std::int64_t width, std::int64_t height) {
  if (std::min(width, height) < 1) throw std::runtime_error("the picture is damaged");
  // The sides are 64-bit, so that their product cannot overflow before it is compared.
  if (std::max(width, height) > MaxSide || width * height > MaxPixels) {
    throw std::runtime_error(fmt::format("the picture is too large ({} x {})", width, height));
  }
  return Bitmap::Blank(static_cast<int>(width), static_cast<int>(height));
}

Bitmap DecodePng(std::string_view bytes) {
  const auto check = [](int status) {
    if (status != 0) throw std::runtime_error(fmt::format("bad PNG: {}", spng_strerror(status)));
  };
  const PngContext png(spng_ctx_new(0), spng_ctx_free);
  // Bounds what the chunks beside the pixels may take, which RoomFor does not see.
  check(spng_set_chunk_limits(png.get(), MaxPngMetadataBytes, MaxPngMetadataBytes));
  check(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
  spng_ihdr header{};
  check(spng_get_ihdr(png.get(), &header));

  Bitmap bitmap = RoomFor(header.width, header.height);
  // Whatever the PNG stores, this format gives four bytes a pixel, as the bitmap has room for. The
  // flag turns a tRNS chunk into alpha.
  check(spng_decode_image(png.get(), bitmap.pixels.data(), bitmap.pixels.size(), SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS));
  return bitmap;
}

// Some cameras pad between segments. The decoder warns of it, yet every pixel is there as long as
// the end mark follows the last scan.
bool IsOnlyPadded(const JpegContext& jpeg, std::string_view bytes) {
  const std::string_view warning = tjGetErrorStr2(jpeg.get());
  // All three must hold. A file cut off in its last scan has no end mark after it, so it still
  // fails; without any scan mark, rfind gives npos and the search from there finds nothing.
  return tjGetErrorCode(jpeg.get()) == TJERR_WARNING &&
         warning.find("extraneous bytes") != warning.npos &&
         bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != bytes.npos;
}

Bitmap DecodeJpeg(std::string_view bytes) {
  const JpegContext jpeg(tjInitDecompress(), tjDestroy);
  const auto check = [&](int status) {
    // turbojpeg returns a failing status for a mere warning too, so the harmless one is let
    // through here.
    if (status == 0 || IsOnlyPadded(jpeg, bytes)) return;
    throw std::runtime_error(fmt::format("bad JPEG: {}", tjGetErrorStr2(jpeg.get())));
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, sampling = 0, colours = 0;
  check(tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &sampling, &colours));

  Bitmap bitmap = RoomFor(width, height);
  // A pitch of 0 means rows without padding, as Bitmap lays them out. The flag refuses a
  // progressive picture with an excessive number of scans, which could take very long to decode
  // from few bytes.
  check(tjDecompress2(jpeg.get(), data, bytes.size(), bitmap.pixels.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_LIMITSCANS));
  // Turned last, since the header and the decoder know only the sides as stored.
  return Upright(std::move(bitmap), ExifOrientation(bytes));
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return PictureFormat::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  return std::nullopt;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string* error) {
  try {
    const auto format = PictureFormatOf(bytes);
    if (!format) throw std::runtime_error("not a PNG or JPEG picture");
    return format == PictureFormat::Png ? DecodePng(bytes) : DecodeJpeg(bytes);
  } catch (const std::exception& fault) {
    // Written only on failure; a success leaves the caller's string as it was.
    if (error) *error = fault.what();
    return std::nullopt;
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width),
                   .height = static_cast<std::uint32_t>(bitmap.height),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  spng_set_ihdr(png.get(), &header);
  spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
  // The pixels go in as the header describes them, 8-bit RGBA, so no conversion is needed.
  // Finalizing writes the end of the file.
  int status = spng_encode_image(png.get(), bitmap.pixels.data(), bitmap.pixels.size(),
                                 SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  if (status != 0) return {};

  std::size_t size = 0;
  // The buffer now belongs to the caller, and spng's default allocator requires free for it.
  const std::unique_ptr<void, decltype(&std::free)> bytes(
      spng_get_png_buffer(png.get(), &size, &status), std::free);
  return bytes ? std::string(static_cast<const char*>(bytes.get()), size) : std::string();
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  if (bitmap.Empty()) return {};
  const JpegContext jpeg(tjInitCompress(), tjDestroy);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // With bytes null, turbojpeg allocates the output itself. A quality of 0 is taken as 1 and 150
  // as 100, and 4:4:4 sampling keeps colour at full resolution.
  const int status =
      tjCompress2(jpeg.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA,
                  &bytes, &size, TJSAMP_444, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
  // Takes hold before the status is looked at, so the buffer is freed on failure too.
  const std::unique_ptr<unsigned char, decltype(&tjFree)> owner(bytes, tjFree);
  return status == 0 ? std::string(bytes, bytes + size) : std::string();
}

}  // namespace mirelune
