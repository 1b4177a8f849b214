/*
 * Converts levels between Json, LevelResConfig and files on disk. LevelGen gathers pictures and
 * item positions, and Save writes them as a binary tree and remembers the file name, which
 * LoadLevelConfig uses to read a level back. Reading is strict about structure: one malformed item
 * rejects its level, and one rejected level rejects the whole list. Coordinates are written as
 * text with two decimals, a form the reader accepts beside plain numbers.
 */
#include "community/levels/level_res_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/data/numbers.h"
#include "engine/device.h"
#include "engine/draw/content.h"
#include "engine/engine.h"
#include "foundation/time/time_util.h"

namespace mirelune {
namespace {

// The "f2" form: fixed point with two decimals, and a point as separator whatever the locale.
std::string F2(float value) { return fmt::format("{:.2f}", value); }

// A coordinate given as a number or as text holding one. Text that is no number reads as 0, but
// a value that is not finite, or that overflows a float, makes the level unreadable.
std::optional<float> ReadCoordinate(const Json& value) {
  // A value that is neither text nor a number, such as null, keeps this 0 as well.
  double number = 0;
  if (value.IsString()) {
    const std::string text = value.AsString();
    if (const std::optional<double> parsed = ParseDouble(text)) {
      number = *parsed;
    } else {
      double ignored = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ignored);
      // from_chars stops at the first character it cannot use. "1e999" is consumed whole but is
      // out of range, so it is refused; "abc" is not consumed and reads as 0. Empty text also
      // counts as whole, but its error is invalid_argument, so it reads as 0 too.
      const bool whole = end == text.data() + text.size();
      // Infinity, NaN or an exponent out of range: a number, but not a usable one.
      if (whole && (error == std::errc() || error == std::errc::result_out_of_range)) {
        return std::nullopt;
      }
    }
  } else if (value.IsNumber()) {
    number = value.AsDouble();
  }
  const auto narrowed = static_cast<float>(number);
  // Both widths are checked because a finite double can still overflow: 1e39 fits a double but
  // becomes infinite as a float.
  if (!std::isfinite(number) || !std::isfinite(narrowed)) return std::nullopt;
  return narrowed;
}

std::optional<LevelItemPos> ReadItem(const Json& element) {
  if (!element.IsObject()) return std::nullopt;
  const Json& pos = element["pos"];
  if (!pos.IsNull() && !pos.IsArray()) return std::nullopt;
  // Play reads a point in each picture; with fewer it could not be played.
  if (pos.Size() < 2) return std::nullopt;
  LevelItemPos item;
  // Points beyond the second are kept too, and one bad point rejects the whole item.
  for (const Json& point : pos.Items()) {
    if (!point.IsArray()) return std::nullopt;
    const std::optional<float> x = ReadCoordinate(point[0]);
    const std::optional<float> y = ReadCoordinate(point[1]);
    if (!x || !y) return std::nullopt;
    item.Pos.emplace_back(*x, *y);
  }
  return item;
}

}  // namespace

// Both picture keys are written even when pictures are missing, and null items are left out, so
// positions in "ext" can differ from those in ItemsPos. LevelId is not stored. Rounding makes a
// round trip inexact: 12.346 is written as "12.35" and read back as 12.35.
Json LevelResConfig::ConvertToJson(const LevelResConfig& levelResConfig) {
  const std::vector<std::string>& pictures = levelResConfig.Pictures;
  Json level = Json::Object();
  level.Set("imgUrl1", !pictures.empty() ? pictures[0] : std::string());
  level.Set("imgUrl2", pictures.size() > 1 ? pictures[1] : std::string());
  Json ext = Json::Array();
  for (const std::shared_ptr<LevelItemPos>& item : levelResConfig.ItemsPos) {
    if (!item) continue;
    Json points = Json::Array();
    for (const Vec2 point : item->Pos) points.Add(Json::Array({F2(point.x), F2(point.y)}));
    ext.Add(Json::Object({{"pos", std::move(points)}}));
  }
  level.Set("ext", std::move(ext));
  return level;
}

std::optional<LevelResConfig> LevelResConfig::Parse(const Json& node) {
  LevelResConfig config;
  config.Pictures = {node["imgUrl1"].AsString(), node["imgUrl2"].AsString()};
  const Json& ext = node["ext"];
  // A null "ext" gives a level without items; any other value that is not an array is an error.
  if (!ext.IsNull() && !ext.IsArray()) return std::nullopt;
  for (const Json& element : ext.Items()) {
    std::optional<LevelItemPos> item = ReadItem(element);
    if (!item) return std::nullopt;
    config.ItemsPos.push_back(std::make_shared<LevelItemPos>(std::move(*item)));
  }
  return config;
}

std::optional<std::vector<LevelResConfig>> LevelResConfig::ParseList(const Json& nodeList) {
  const Json& lists = nodeList["lists"];
  if (!lists.IsNull() && !lists.IsArray()) return std::nullopt;
  std::vector<LevelResConfig> levels;
  for (const Json& entry : lists.Items()) {
    const std::string id = entry["id"].AsString();
    std::optional<LevelResConfig> level = Parse(entry);
    if (!level) return std::nullopt;
    // Parse does not fill the id, so it is taken from the list entry here.
    level->LevelId = id;
    levels.push_back(std::move(*level));
  }
  return levels;
}

// The type is the index of the picture whose points are wanted: 0 for the first position given to
// AddItem, 1 for the second. There is one answer per item, numbered by its place in ItemsPos, so
// three items give 0, 1 and 2. An item without such a point still gets an answer, at the default
// Vec2, which keeps the numbering intact.
std::vector<PictureAnswer> LevelResConfig::GenerateAnswers(int type) const {
  std::vector<PictureAnswer> answers;
  for (std::size_t i = 0; i < ItemsPos.size(); ++i) {
    const std::shared_ptr<LevelItemPos>& item = ItemsPos[i];
    // The sign is tested before the cast, since a negative type would turn into a huge unsigned
    // index.
    const bool has = item && type >= 0 && static_cast<std::size_t>(type) < item->Pos.size();
    answers.emplace_back(has ? item->Pos[type] : Vec2{}, static_cast<int>(i));
  }
  return answers;
}

void LevelGen::SetPictures(const std::string& firstPic, const std::string& secondPic) {
  Log("Set first:{}", firstPic);
  Log("Set second:{}", secondPic);
  levelResConfig.Pictures.push_back(firstPic);
  levelResConfig.Pictures.push_back(secondPic);
}

// The returned pointer shares the item with the level, so a change made through it reaches the
// next Save. It is also the handle RemoveItem needs.
std::shared_ptr<LevelItemPos> LevelGen::AddItem(Vec2 pos, Vec2 pos2) {
  auto item = std::make_shared<LevelItemPos>(LevelItemPos{{pos, pos2}});
  levelResConfig.ItemsPos.push_back(item);
  return item;
}

bool LevelGen::RemoveItem(const std::shared_ptr<LevelItemPos>& levelItemPos) {
  std::vector<std::shared_ptr<LevelItemPos>>& items = levelResConfig.ItemsPos;
  // Compares pointers, not coordinates, so another item at the same positions is never removed by
  // mistake.
  const auto found = std::find(items.begin(), items.end(), levelItemPos);
  if (!levelItemPos || found == items.end()) return false;
  items.erase(found);
  return true;
}

Json LevelGen::GetUploadConfig() const {
  return LevelResConfig::ConvertToJson(levelResConfig)["ext"];
}

void LevelGen::Save() const {
  const Json level = LevelResConfig::ConvertToJson(levelResConfig);
  Log("Save first:{}", level["imgUrl1"].AsString());
  Log("Save second:{}", level["imgUrl2"].AsString());
  Log("Save json:{}", level.ToString());
  const std::string name = fmt::format("{}.json", TimeUtil::GetCurrentServerUnixTimeStamp());
  // The record files of this store hold the binary tree, whatever their name says.
  if (WriteFileDurably(LevelResManager::GetSavePath() + "/" + name, level.ToBinary())) {
    // Set only after the write has succeeded; a failed save leaves the previous name in force.
    LevelResManager::lastSavedLevel() = name;
  }
}

std::string LevelResManager::GetSavePath() {
  return Engine::Current().platform.dataFolder + "/GenLevels";
}

std::optional<std::string>& LevelResManager::lastSavedLevel() {
  struct Last {
    std::optional<std::string> name;
  };
  return PerRun<Last>().name;
}

std::optional<LevelResConfig> LevelResManager::LoadLevelConfig() {
  std::optional<std::string> bytes;
  if (const std::optional<std::string>& last = lastSavedLevel()) {
    std::string path = GetSavePath() + "/" + *last;
    std::error_code error;
    // The remembered file may be gone while others remain; one of those is then drawn at random.
    // With none left, the path stays as it was.
    if (!FileExists(path) && std::filesystem::is_directory(GetSavePath(), error)) {
      std::vector<std::string> saved;
      for (const auto& entry : std::filesystem::directory_iterator(GetSavePath(), error)) {
        if (entry.is_regular_file(error)) saved.push_back(entry.path().string());
      }
      // Directory order is unspecified, so sorting ties a given random index to the same file for
      // the same set of names.
      std::sort(saved.begin(), saved.end());
      if (!saved.empty()) path = saved[Rng().Range(0, static_cast<int>(saved.size()))];
    }
    bytes = ReadFile(path);
  } else {
    bytes = ReadFile(Content::Current().FilePath(fmt::format("Battle/Levels/{}", 1)));
  }
  if (!bytes) return std::nullopt;
  const std::optional<Json> tree = Json::FromBinary(*bytes);
  if (!tree) return std::nullopt;
  std::optional<LevelResConfig> level = LevelResConfig::Parse(*tree);
  // The id is "1" whichever file was read, because saved files carry none.
  if (level) level->LevelId = "1";
  return level;
}

}  // namespace mirelune
