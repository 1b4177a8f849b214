// A level made by a player: its two pictures and the differences between them, in memory and in
// the JSON form in which user levels travel between the game and the game server.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/levels/picture_answer.h"
#include "engine/core/geometry.h"
#include "engine/data/json.h"
#include "engine/draw/sprite.h"

namespace mirelune {

// One difference: its marker's point in the upper picture, then in the lower one, in the local
// units of each picture's container.
struct LevelItemPos {
  std::vector<Vec2> Pos;
};

class LevelResConfig {
 public:
  // The server's id; the readers leave it to the caller.
  std::string LevelId;
  // The upper picture, then the lower one: URLs from the server, file paths in the editor.
  std::vector<std::string> Pictures;
  // The differences in play order. An empty slot is skipped by the writer.
  std::vector<std::shared_ptr<LevelItemPos>> ItemsPos;
  // The upper and the lower picture as loaded for play.
  std::array<std::shared_ptr<Texture>, 2> Textures;

  // The record must hold two pictures.
  static Json ConvertToJson(const LevelResConfig& levelResConfig);
  // One level from the "data" object of a level's details. None when the object is not a user
  // level: a difference of the wrong kind, with fewer than two points, or a coordinate that is
  // not a finite number.
  static std::optional<LevelResConfig> Parse(const Json& node);
  // The levels of the array under "lists", in order, each with its entry's "id". None as soon as
  // one entry is not a user level.
  static std::optional<std::vector<LevelResConfig>> ParseList(const Json& nodeList);

  // The differences of one picture for play: 0 the upper, 1 the lower picture.
  std::vector<PictureAnswer> GenerateAnswers(int type) const;
};

// The record that the level editor fills.
class LevelGen {
 public:
  LevelResConfig levelResConfig;

  void SetPictures(const std::string& firstPic, const std::string& secondPic);
  // A difference at `pos` in the upper picture and `pos2` in the lower one.
  std::shared_ptr<LevelItemPos> AddItem(Vec2 pos, Vec2 pos2);
  // False, changing nothing, when the difference is not in the record.
  bool RemoveItem(const std::shared_ptr<LevelItemPos>& levelItemPos);
  std::vector<std::string>& GetPictures() { return levelResConfig.Pictures; }
  // The "ext" array that the upload sends.
  Json GetUploadConfig() const;
  // Keeps the record in the local store of built levels.
  void Save() const;
};

// The local store of built levels, in the data folder.
class LevelResManager {
 public:
  static std::string GetSavePath();
  // The file that Save wrote last in this run, or none.
  static std::optional<std::string>& lastSavedLevel();
  // The level saved last (or, when that file is gone, any saved one), else the built-in sample.
  static std::optional<LevelResConfig> LoadLevelConfig();
};

}  // namespace mirelune
