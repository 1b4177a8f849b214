// Cutting a phone's photo to a level picture should cost less than decoding it.
#include <benchmark/benchmark.h>

#include "community/editor/image_crop.h"
#include "engine/data/random.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"

namespace mirelune {
namespace {

// Opaque and smooth, with detail about eight pixels across.
Bitmap Photo() {
  Random random(1);
  Bitmap noise = Bitmap::Blank(504, 378);
  for (std::size_t i = 0; i < noise.pixels.size(); ++i) {
    noise.pixels[i] = i % Bitmap::Channels == 3 ? 255 : random.Range(0, 256);
  }
  return CentreCut(noise, 4032, 3024);
}

void DecodePhoto(benchmark::State& state) {
  const std::string jpeg = EncodeJpeg(Photo(), 90);
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(DecodePicture(jpeg));
}
BENCHMARK(DecodePhoto)->Unit(benchmark::kMillisecond);

void CutPhoto(benchmark::State& state) {
  const Bitmap photo = Photo();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(CentreCut(photo, 1024, 700));
}
BENCHMARK(CutPhoto)->Unit(benchmark::kMillisecond);

// The upload's own cut, which reads four pixels for each one it makes.
void ResampleAndCropPhoto(benchmark::State& state) {
  const Bitmap photo = Photo();
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(ImageCrop::ResampleAndCrop(photo, 1024, 700));
}
BENCHMARK(ResampleAndCropPhoto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelune
