// Everything the server remembers: players, their levels and pictures, and each day's three.
// Safe to use from several threads.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/database.h"

namespace mirelune::server {

using Id = std::int64_t;

struct User {
  Id id = 0;
  std::string nick;
  std::string avatarUrl;
};

struct Level {
  Id id = 0;
  User author;
  std::array<std::string, 2> pictureNames;  // The upper picture first.
  std::string differences;                  // The "ext" array, as JSON text.
  std::int64_t likes = 0;
  std::int64_t plays = 0;
};

struct NewLevel {
  Id author = 0;
  std::array<std::string, 2> pictures;  // PNG or JPEG bytes.
  std::string differences;
};

struct Page {
  std::vector<Level> levels;
  std::int64_t pageCount = 0;
};

class LevelStore {
 public:
  static constexpr int PageSize = 20;
  static constexpr int DailyCount = 3;
  static constexpr Id Guest = 1;  // Whoever uploads without logging in.
  static constexpr Id House = 2;  // The game itself, author of the samples.

  explicit LevelStore(const std::string& file);

  // The same account always gives the same id; its name and avatar are brought up to date.
  Id LogIn(std::int64_t provider, const std::string& account, const std::string& nick,
           const std::string& avatarUrl);
  bool HasUser(Id id);
  std::vector<Id> FirstUsers();

  // Stores all of them or none, and answers the id of the last.
  Id Add(const std::vector<NewLevel>& levels);
  std::int64_t LevelCount();
  std::optional<Level> Find(Id id);
  std::optional<std::string> Picture(const std::string& name);
  // Both answer false for an unknown level.
  bool CountLike(Id id);
  bool CountPlay(Id id);

  // Newest first; pages count from 1.
  Page Feed(std::int64_t page);
  Page LevelsBy(Id author, std::int64_t page);
  // Drawn when a day is first asked for, and the same from then on.
  std::vector<Level> Daily(std::int64_t day);

  // The port of the last run; 0 before the first.
  int LastPort();
  void RememberPort(int port);

 private:
  std::string AddPicture(const std::string& bytes);

  std::recursive_mutex mutex;
  Database database;
};

}  // namespace mirelune::server
