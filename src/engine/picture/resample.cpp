/*
 * Scales by weighing each source pixel by how much of it a result pixel covers, first across rows
 * and then across columns. Footprints works out the weights for one axis. For each result row,
 * AddRow mixes the source rows into one line of sums, from which WritePixel makes the pixels.
 * Colours stay multiplied by opacity in between, and WritePixel divides it out again.
 */
#include "engine/picture/resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirelune {
namespace {

constexpr int Channels = Bitmap::Channels;
constexpr int Alpha = 3;

// The neighbouring source pixels that make one result pixel, along one axis.
struct Footprint {
  int first = 0;
  std::vector<float> weights;

  int End() const { return first + static_cast<int>(weights.size()); }
};

// The weights of a footprint add up to 1. Halving 4 pixels to 2 gives step 2, and the first result
// takes pixels 0 and 1 at 0.5 each. Doubling 2 to 4 gives step 0.5 but a reach of still half a
// pixel: the second result spans 0.25 to 1.25, so 0.75 of pixel 0 and 0.25 of pixel 1.
std::vector<Footprint> Footprints(double start, double length, int sourceSize, int resultSize) {
  const double step = length / resultSize;
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Footprint> footprints(resultSize);
  for (int i = 0; i < resultSize; ++i) {
    const double centre = start + (i + 0.5) * step;
    // The two clamps leave at least the whole first or last pixel, so a span beyond the edge
    // neither divides by zero nor reads outside the bitmap.
    const double from = std::clamp(centre - reach, 0.0, sourceSize - 1.0);
    const double to = std::clamp<double>(centre + reach, 1.0, sourceSize);
    footprints[i].first = static_cast<int>(from);
    for (int whole = footprints[i].first; whole < to; ++whole) {
      const double pixel = whole;
      const double covered = std::min(pixel + 1, to) - std::max(pixel, from);
      footprints[i].weights.push_back(static_cast<float>(covered / (to - from)));
    }
  }
  return footprints;
}

bool IsOpaque(const std::uint8_t* row, std::size_t size) {
  constexpr std::size_t Block = 4 * Channels;  // Whole blocks let the compiler use vectors.
  std::array<std::uint8_t, Block> common{};
  common.fill(255);
  std::size_t i = 0;
  for (; i + Block <= size; i += Block) {
    for (std::size_t k = 0; k < Block; ++k) common[k] &= row[i + k];
  }
  // The tail starts at a multiple of Block, so opacity still falls in lanes 3, 7, 11 and 15.
  for (; i < size; ++i) common[i % Block] &= row[i];
  return (common[3] & common[7] & common[11] & common[15]) == 255;
}

// Colours are summed by their opacity, so that what is invisible does not tint its neighbours.
void AddRow(const std::uint8_t* row, float weight, std::vector<float>& sums) {
  float* sum = sums.data();
  const std::size_t size = sums.size();
  // For opaque pixels opacity / 255 is just the weight, so both ways give the same sums and rows
  // of either kind can mix.
  if (IsOpaque(row, size)) {
    for (std::size_t i = 0; i < size; ++i) sum[i] += weight * row[i];
    return;
  }
  for (std::size_t i = 0; i < size; i += Channels) {
    const float opacity = weight * row[i + Alpha];
    for (int c = 0; c < Alpha; ++c) sum[i + c] += opacity / 255 * row[i + c];
    sum[i + Alpha] += opacity;
  }
}

void WritePixel(const float* sums, const std::vector<float>& weights, std::uint8_t* pixel) {
  float total[Channels] = {};
  for (const float weight : weights) {
    for (int c = 0; c < Channels; ++c) total[c] += weight * sums[c];
    sums += Channels;
  }
  // Half an opaque red of 200 and half a clear pixel sum to red 100 and opacity 127.5; times 255 /
  // 127.5 the red is 200 again. Without any opacity the colour becomes 0.
  const float straighten = total[Alpha] > 0 ? 255 / total[Alpha] : 0;
  for (int c = 0; c < Alpha; ++c) total[c] *= straighten;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): sums of weighted bytes are never negative
  for (int c = 0; c < Channels; ++c) pixel[c] = static_cast<std::uint8_t>(total[c] + 0.5f);
}

}  // namespace

Bitmap Resample(const Bitmap& source, BitmapRegion region, int width, int height) {
  const bool hasArea = region.width > 0 && region.height > 0 &&
                       std::isfinite(region.x + region.y + region.width + region.height);
  if (source.Empty() || !hasArea || width <= 0 || height <= 0) return {};
  const auto columns = Footprints(region.x, region.width, source.width, width);
  const auto rows = Footprints(region.y, region.height, source.height, height);
  // Centres grow from left to right, so the first column begins the sums and the last one ends
  // them.
  const int left = columns.front().first;

  Bitmap result = Bitmap::Blank(width, height);
  std::vector<float> sums(static_cast<std::size_t>(columns.back().End() - left) * Channels);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(sums, 0.0f);
    int row = rows[y].first;
    for (const float weight : rows[y].weights) AddRow(source.At(left, row++), weight, sums);
    for (int x = 0; x < width; ++x) {
      WritePixel(&sums[(columns[x].first - left) * Channels], columns[x].weights, result.At(x, y));
    }
  }
  return result;
}

Bitmap CentreCut(const Bitmap& source, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Cutting 400 x 300 to 100 x 100 gives min(4, 3) = 3: a part of 300 x 300 that starts at x 50.
  const double scale = std::min(1.0 * source.width / width, 1.0 * source.height / height);
  const double cutWidth = width * scale;
  const double cutHeight = height * scale;
  return Resample(
      source, {(source.width - cutWidth) / 2, (source.height - cutHeight) / 2, cutWidth, cutHeight},
      width, height);
}

Bitmap ShrinkToFit(Bitmap source, int maxWidth, int maxHeight) {
  if (source.Empty() || maxWidth <= 0 || maxHeight <= 0) return {};
  const double scale = std::min(1.0 * maxWidth / source.width, 1.0 * maxHeight / source.height);
  if (scale >= 1) return source;
  // A thin side stays at least one pixel: 1000 x 4 into 100 x 100 has scale 0.1, and the height of
  // 0.4 becomes 1.
  const auto scaled = [scale](int side) { return std::max<int>(1, std::lround(side * scale)); };
  return Resample(source, {0, 0, 1.0 * source.width, 1.0 * source.height}, scaled(source.width),
                  scaled(source.height));
}

}  // namespace mirelune
