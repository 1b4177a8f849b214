/*
 * Keeps players, levels, pictures, daily choices and the last port in one SQLite database. Each
 * public method that reads or writes locks the mutex for its whole run, so the server's threads
 * take turns on the single connection. Some of them call one another while holding it, so the
 * mutex must let the same thread lock it again. Levels are read through the entries view, which
 * joins each to its author, and ReadEntries turns the rows into Level values.
 */
#include "server/level_store.h"

#include "engine/picture/codec.h"

namespace mirelune::server {
namespace {

// Pictures live in the database too, so that one transaction covers a whole upload.
constexpr const char* Schema = R"(
  PRAGMA busy_timeout = 5000;
  PRAGMA foreign_keys = ON;
  BEGIN;
  CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY, provider INTEGER, account TEXT, nick TEXT NOT NULL,
    avatar TEXT NOT NULL DEFAULT '', UNIQUE (provider, account));
  CREATE TABLE IF NOT EXISTS pictures (name TEXT PRIMARY KEY, bytes BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS levels (
    id INTEGER PRIMARY KEY, author INTEGER NOT NULL REFERENCES users,
    upper TEXT NOT NULL, lower TEXT NOT NULL, differences TEXT NOT NULL,
    likes INTEGER NOT NULL DEFAULT 0, plays INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS levels_by_author ON levels (author);
  CREATE TABLE IF NOT EXISTS daily (day INTEGER, level INTEGER, PRIMARY KEY (day, level));
  CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value);
  CREATE VIEW IF NOT EXISTS entries AS
    SELECT levels.id, author, nick, avatar, upper, lower, differences, likes, plays
    FROM levels JOIN users ON users.id = author;
  INSERT OR IGNORE INTO users (id, nick) VALUES (1, 'Guest'), (2, 'Mirelune');
  COMMIT;
)";

// Reads columns by position, so the order must stay that of the entries view. The schema creates
// the view only when absent: a database that already exists keeps its old columns after an edit.
std::vector<Level> ReadEntries(Query entries) {
  std::vector<Level> levels;
  while (entries.Next()) {
    levels.push_back({.id = entries.Int(0),
                      .author = {entries.Int(1), entries.Text(2), entries.Text(3)},
                      .pictureNames = {entries.Text(4), entries.Text(5)},
                      .differences = entries.Text(6),
                      .likes = entries.Int(7),
                      .plays = entries.Int(8)});
  }
  return levels;
}

// Rounds up: if PageSize were 20, 41 levels would give (41 + 19) / 20 = 3 pages, and none would
// give 0.
std::int64_t PagesFor(std::int64_t count) {
  return (count + LevelStore::PageSize - 1) / LevelStore::PageSize;
}

}  // namespace

LevelStore::LevelStore(const std::string& file) : database(file, Schema) {}

Id LevelStore::LogIn(std::int64_t provider, const std::string& account, const std::string& nick,
                     const std::string& avatarUrl) {
  const std::lock_guard lock(mutex);
  // One statement serves new and returning players. A known pair of provider and account keeps its
  // id and gets the new nick and avatar.
  return database.Run(
      "INSERT INTO users (provider, account, nick, avatar) VALUES (?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET nick = excluded.nick, avatar = excluded.avatar RETURNING id",
      provider, account, nick, avatarUrl);
}

bool LevelStore::HasUser(Id id) {
  const std::lock_guard lock(mutex);
  return database.Run("SELECT 1 FROM users WHERE id = ?", id);
}

std::vector<Id> LevelStore::FirstUsers() {
  const std::lock_guard lock(mutex);
  std::vector<Id> ids;
  Query users = database.Ask("SELECT id FROM users ORDER BY id LIMIT ?", PageSize);
  while (users.Next()) ids.push_back(users.Int(0));
  return ids;
}

// Answers the id of the last level stored, or 0 for an empty list. An author who is not in users
// breaks the foreign key, which throws and takes the pictures already added back out with the
// level.
Id LevelStore::Add(const std::vector<NewLevel>& levels) {
  const std::lock_guard lock(mutex);
  Id last = 0;
  database.Transaction([&] {
    for (const NewLevel& level : levels) {
      last = database.Run(
          "INSERT INTO levels (author, upper, lower, differences) VALUES (?, ?, ?, ?) RETURNING id",
          level.author, AddPicture(level.pictures[0]), AddPicture(level.pictures[1]),
          level.differences);
    }
  });
  return last;
}

// Names are random because players cache pictures by URL for good: a server that starts afresh
// must not give an old name to a new picture.
std::string LevelStore::AddPicture(const std::string& bytes) {
  const char* extension = PictureFormatOf(bytes) == PictureFormat::Png ? ".png" : ".jpg";
  Query added = database.Ask(
      "INSERT INTO pictures VALUES (lower(hex(randomblob(12))) || ?, ?) RETURNING name", extension,
      Blob{bytes});
  // One step is enough: SQLite finishes the insert before it returns the first row.
  added.Next();
  return added.Text(0);
}

// No level is ever removed, so ids run from 1 without gaps. Counting and paging lean on that, and
// cost the same however many levels there are.
std::int64_t LevelStore::LevelCount() {
  const std::lock_guard lock(mutex);
  // With no levels max(id) is NULL, which reads as 0.
  return database.Run("SELECT max(id) FROM levels");
}

std::optional<Level> LevelStore::Find(Id id) {
  const std::lock_guard lock(mutex);
  auto found = ReadEntries(database.Ask("SELECT * FROM entries WHERE id = ?", id));
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::optional<std::string> LevelStore::Picture(const std::string& name) {
  const std::lock_guard lock(mutex);
  Query picture = database.Ask("SELECT bytes FROM pictures WHERE name = ?", name);
  if (!picture.Next()) return std::nullopt;
  return picture.Text(0);
}

bool LevelStore::CountLike(Id id) {
  const std::lock_guard lock(mutex);
  // Adding within the statement avoids a separate read. RETURNING gives a row only when the level
  // exists, so an unknown id comes out as false.
  return database.Run("UPDATE levels SET likes = likes + 1 WHERE id = ? RETURNING 1", id);
}

bool LevelStore::CountPlay(Id id) {
  const std::lock_guard lock(mutex);
  return database.Run("UPDATE levels SET plays = plays + 1 WHERE id = ? RETURNING 1", id);
}

Page LevelStore::Feed(std::int64_t page) {
  const std::lock_guard lock(mutex);
  const std::int64_t count = LevelCount();
  // Pages are cut by id instead of by offset. With 45 levels and a PageSize of 20, page 1 starts
  // at id 45, page 2 at 25 and page 3 at 5; page 4 starts below 1 and is empty.
  return {ReadEntries(database.Ask("SELECT * FROM entries WHERE id <= ? ORDER BY id DESC LIMIT ?",
                                   count - (page - 1) * PageSize, PageSize)),
          PagesFor(count)};
}

// One author's ids do have gaps, so the paging of Feed would not work here and rows are skipped by
// OFFSET.
Page LevelStore::LevelsBy(Id author, std::int64_t page) {
  const std::lock_guard lock(mutex);
  return {ReadEntries(database.Ask(
              "SELECT * FROM entries WHERE author = ? ORDER BY id DESC LIMIT ? OFFSET ?", author,
              PageSize, (page - 1) * PageSize)),
          PagesFor(database.Run("SELECT count(*) FROM levels WHERE author = ?", author))};
}

// The first call of a day draws its levels at random and stores them, and later calls read the
// same ones back. The lock spans the test and the insert, so two callers cannot both draw. With no
// levels nothing is stored and the next call tries again; with fewer than DailyCount, all are
// taken and the day keeps that shorter list.
std::vector<Level> LevelStore::Daily(std::int64_t day) {
  const std::lock_guard lock(mutex);
  if (!database.Run("SELECT 1 FROM daily WHERE day = ?", day)) {
    database.Run("INSERT INTO daily SELECT ?, id FROM levels ORDER BY random() LIMIT ?", day,
                 DailyCount);
  }
  // Ordering by id keeps the first level the same all day, and Desk::Daily names that one as
  // "levelId".
  return ReadEntries(database.Ask(
      "SELECT entries.* FROM daily JOIN entries ON id = level WHERE day = ? ORDER BY id", day));
}

// Gives 0 when no port has been stored, which GameServer takes as a sign to use any free one.
int LevelStore::LastPort() {
  const std::lock_guard lock(mutex);
  return static_cast<int>(database.Run("SELECT value FROM settings WHERE name = 'port'"));
}

void LevelStore::RememberPort(int port) {
  const std::lock_guard lock(mutex);
  // Writes only when the port has changed. The name is the primary key, so REPLACE overwrites the
  // one row instead of adding another.
  if (port != LastPort()) database.Run("REPLACE INTO settings VALUES ('port', ?)", port);
}

}  // namespace mirelune::server
