/*
 * Builds sample levels by laying a story picture's difference sprites over two copies of it.
 * MakeSampleLevels takes the plain level ids in order and hands them to MakeSample, which reads
 * the level's JSON, loads the picture, pastes the sprites and encodes both copies as JPEG. Faults
 * travel up as exceptions and are caught level by level, so a bad level is reported on stderr and
 * a later id can take its place among the twelve.
 */
#include "server/sample_levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/picture/codec.h"
#include "server/differences.h"

namespace mirelune::server {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t SampleCount = 12;
constexpr int JpegQuality = 90;

// A file that can't be opened gives an empty string and no exception; for the level's JSON it is
// json::parse that then throws.
std::string Read(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

Bitmap Load(const fs::path& file) {
  std::string error;
  auto bitmap = DecodePicture(Read(file), &error);
  if (!bitmap) throw std::runtime_error(file.string() + ": " + error);
  return std::move(*bitmap);
}

void Paste(Bitmap& picture, const Bitmap& overlay, Point centre) {
  const int left = std::lround((picture.width - overlay.width) / 2.0 + centre.x);
  const int top = std::lround((picture.height - overlay.height) / 2.0 - centre.y);
  // The bounds clip the overlay to the picture: with top at -5 the rows start at 5, and rows past
  // the lower edge are left out. Without them At would be asked for pixels outside the picture.
  for (int y = std::max(0, -top); y < std::min(overlay.height, picture.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(overlay.width, picture.width - left); ++x) {
      const std::uint8_t* over = overlay.At(x, y);
      std::uint8_t* under = picture.At(left + x, top + y);
      // Blends by the overlay's alpha in whole numbers: 100 under 200 at alpha 128 gains 100 * 128
      // / 255 = 50 and becomes 150. Alpha 0 leaves the pixel as it was, and 255 replaces it. The
      // picture's own fourth byte is not touched.
      for (int c = 0; c < 3; ++c) under[c] += (over[c] - under[c]) * over[3] / 255;
    }
  }
}

// The story shows a picture's first differences first, so a sample takes its last ones.
NewLevel MakeSample(const fs::path& content, const std::string& id) {
  const json items =
      json::parse(Read(content / "Levels" / ("Level_" + id + ".json"))).at("diffItems");
  Bitmap upper = Load(content / "Pictures" / ("Pic_" + id + ".jpg"));
  Bitmap lower = upper;

  std::vector<Difference> differences;
  // Starts so that at most MaxDifferences items remain: if that were 5, 8 items would start at
  // index 3. The min keeps the unsigned subtraction from wrapping round when there are fewer items
  // than that.
  for (std::size_t i = items.size() - std::min(items.size(), MaxDifferences); i < items.size();
       ++i) {
    const json& item = items.at(i);
    const Point centre{item.at("x").get<double>(), item.at("y").get<double>()};
    // An item may name a sprite for either copy or for both. A missing key reads as an empty name,
    // and that copy then keeps the plain picture at this spot.
    for (const auto& [key, picture] : {std::pair{"sprite", &upper}, {"anotherSprite", &lower}}) {
      const std::string sprite = item.value(key, "");
      if (!sprite.empty()) Paste(*picture, Load(content / (sprite + ".png")), centre);
    }
    differences.push_back({centre, centre});
  }
  if (differences.empty()) throw std::runtime_error("it has no differences");
  return {LevelStore::House,
          {EncodeJpeg(upper, JpegQuality), EncodeJpeg(lower, JpegQuality)},
          WriteDifferences(differences)};
}

// A level of two unlike pictures has a letter after its number, and cannot serve.
std::set<std::string> PlainLevelIds(const fs::path& content) {
  // The set sorts ids as text, so "10" comes before "2", and the choice of samples does not hang
  // on the order in which the folder is listed. A missing folder gives no entries and so an empty
  // set, because its error goes into `noContent`.
  constexpr std::string_view Prefix = "Level_";
  std::set<std::string> ids;
  std::error_code noContent;
  for (const auto& entry : fs::directory_iterator(content / "Levels", noContent)) {
    const std::string name = entry.path().stem();
    if (entry.path().extension() == ".json" && name.starts_with(Prefix) &&
        name.find_first_not_of("0123456789", Prefix.size()) == name.npos) {
      ids.insert(name.substr(Prefix.size()));
    }
  }
  return ids;
}

}  // namespace

std::vector<NewLevel> MakeSampleLevels(const std::string& contentFolder) {
  std::vector<NewLevel> samples;
  for (const std::string& id : PlainLevelIds(contentFolder)) {
    // Counts the samples made, not the ids tried, so failed levels do not use up places.
    if (samples.size() == SampleCount) break;
    try {
      samples.push_back(MakeSample(contentFolder, id));
    } catch (const std::exception& fault) {
      fmt::print(stderr, "No sample from level {}: {}\n", id, fault.what());
    }
  }
  return samples;
}

}  // namespace mirelune::server
