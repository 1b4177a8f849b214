// The records of player-made levels as the community side reads them: a level's details, a page
// of levels, a saved level of the editor's store and a match's rival. Any bytes give a level or
// none, never a crash, and a level that was read is written and read back to the same differences.
#include <cmath>

#include "community/battle/match_info_manager.h"
#include "community/levels/level_res_config.h"
#include "engine/data/json.h"
#include "fuzz_target.h"

using mirelune::Json;
using mirelune::LevelResConfig;
using mirelune::fuzz::Require;

namespace {

// The writer keeps two decimals: a coordinate comes back within half a hundredth, give or take
// a float's own rounding at that size.
bool SameCoordinate(float read, float reread) {
  return std::fabs(read - reread) <= 0.005f + std::fabs(read) * 1e-6f;
}

void CheckLevel(const LevelResConfig& level) {
  Require(level.Pictures.size() == 2, "a level read has two pictures");
  const std::optional<LevelResConfig> reread =
      LevelResConfig::Parse(LevelResConfig::ConvertToJson(level));
  Require(reread.has_value(), "a written level reads back");
  Require(reread->Pictures == level.Pictures, "the pictures survive a write");
  Require(reread->ItemsPos.size() == level.ItemsPos.size(), "every difference survives a write");
  for (std::size_t i = 0; i < level.ItemsPos.size(); ++i) {
    const std::vector<mirelune::Vec2>& points = level.ItemsPos[i]->Pos;
    const std::vector<mirelune::Vec2>& again = reread->ItemsPos[i]->Pos;
    Require(points.size() >= 2 && again.size() == points.size(), "a difference keeps its points");
    for (std::size_t p = 0; p < points.size(); ++p) {
      Require(SameCoordinate(points[p].x, again[p].x) && SameCoordinate(points[p].y, again[p].y),
              "a point survives a write");
    }
  }
  for (int picture : {0, 1}) {
    Require(level.GenerateAnswers(picture).size() == level.ItemsPos.size(),
            "each difference gives one answer");
  }
}

void ReadTree(const Json& tree) {
  if (const std::optional<LevelResConfig> level = LevelResConfig::Parse(tree["data"])) {
    CheckLevel(*level);
  }
  if (const std::optional<LevelResConfig> level = LevelResConfig::Parse(tree)) CheckLevel(*level);
  if (const auto levels = LevelResConfig::ParseList(tree["data"])) {
    for (const LevelResConfig& level : *levels) CheckLevel(level);
  }
  (void)mirelune::Competitor::Parse(tree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(mirelune::fuzz::Bytes(data, size));
  if (const std::optional<Json> tree = Json::Parse(bytes)) ReadTree(*tree);
  if (const std::optional<Json> tree = Json::FromBinary(bytes)) ReadTree(*tree);
  return 0;
}
