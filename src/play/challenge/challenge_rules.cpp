/*
 * Works out the numbers behind a challenge board and keeps best scores and daily hearts in the
 * player prefs. For a board, OptionSize gives the cell, ShapeFor turns an area and that cell into
 * a grid, and OddCellIndex draws a place in the grid. Reading and saving a score both go through
 * BestScoreKey, so they meet at the same pref.
 */
#include "play/challenge/challenge_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/data/random.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "host/config/config_controller.h"

namespace mirelune::challenge {

std::optional<ChallengeConfig> BaseConfig(int type) {
  switch (static_cast<ChallengeType>(type)) {
    case ChallengeType::Diminishing:
      return ChallengeConfig{1.0f, 20, 22, {}, {}};
    case ChallengeType::Timing:
      return ChallengeConfig{0.3f, 60, 10, {}, {}};
    default:
      return std::nullopt;
  }
}

bool IsPlayableType(int type) { return BaseConfig(type).has_value(); }

// Every type but Timing gets the Diminishing key, even one that BaseConfig has no rules for.
const char* BestScoreKey(int type) {
  return static_cast<ChallengeType>(type) == ChallengeType::Timing
             ? PrefKeys::CHALLENGE_TIMING_SCORE
             : PrefKeys::CHALLENGE_DIMINISHIN_SCORE;
}

int ReadBestScore(int type) { return CPlayerPrefs::GetInt(BestScoreKey(type), 0); }

bool SaveBestScore(int type, int score) {
  // A score equal to the best is not a new best. With nothing stored the best reads 0, so a first
  // score of 0 returns false too.
  if (score <= ReadBestScore(type)) return false;
  CPlayerPrefs::SetInt(BestScoreKey(type), score);
  return true;
}

float BoardScale(float difficultyScale) { return std::max(difficultyScale, MinScale); }

Vec2 OptionSize(Vec2 size) {
  // Near-equal sides count as square, which also keeps a 0 by 0 size away from the divisions
  // below. Otherwise 600 by 300 gives 300 by 150.
  if (std::abs(size.x - size.y) < 0.1f) return {MaxSize, MaxSize};
  if (size.x > size.y) return {MaxSize, MaxSize * size.y / size.x};
  return {MaxSize * size.x / size.y, MaxSize};
}

int CeilOf(float v) {
  const int whole = static_cast<int>(v);
  return static_cast<float>(whole) < v ? whole + 1 : whole;
}

GridShape ShapeFor(Vec2 area, Vec2 cell) {
  GridShape shape;
  // Neighbours overlap, so a cell 300 wide advances only 240: an area 1000 wide needs 4.17,
  // rounded up to 5, plus one spare column, 6 in all.
  shape.columns = CeilOf(area.x / (cell.x - Overlap * cell.x)) + 1;
  shape.rows = CeilOf(area.y / (cell.y * (1 - CoverSize)));
  return shape;
}

int OddCellIndex(const GridShape& shape, Random& random) {
  const int columns = shape.columns;
  // Needs at least four columns: with three, upper is 2, no draw passes the test below and the
  // loop never ends. With six, columns 2 to 4 of the draw pass, so b = 15 has column 3 and returns
  // 14.
  const int upper = columns > 7 ? columns - 2 : columns - 1;
  // The draw is 1-based in the row, so a column c of the draw is cell column c - 1.
  for (;;) {
    const int b = random.Range(columns, shape.Count() - columns);
    const int column = b % columns;
    if (column >= 2 && column < upper) return b - 1;
  }
}

std::string DisplayName(const std::string& spriteName) {
  const std::size_t slash = spriteName.find_last_of('/');
  // The folder goes first, so an underscore in a folder name cannot be taken for the mark:
  // "a_b/item_red-apple" gives "red apple".
  std::string name = spriteName.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t mark = name.find_last_of('_');
  if (mark != std::string::npos) name = name.substr(mark + 1);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

bool TakeDailyReward(const DateTime& now) {
  int count = 0;
  if (CPlayerPrefs::HasKey(PrefKeys::CHALLENGE_REWARD_TIME) &&
      !CPlayerPrefs::GetString(PrefKeys::CHALLENGE_REWARD_TIME).empty()) {
    count = CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_REWARD_COUNT, 0);
    const DateTime last = CPlayerPrefs::GetDateTime(PrefKeys::CHALLENGE_REWARD_TIME, now);
    // Calendar days are compared, not 24 hours. A clock set back to an earlier day does not start
    // a new count.
    if (last.DayNumber() < now.DayNumber()) {
      count = 0;
      CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_REWARD_COUNT, 0);
    } else if (count >= RewardUpperLimit) {
      return false;
    }
  }
  CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_REWARD_COUNT, count + 1);
  CPlayerPrefs::SetDateTime(PrefKeys::CHALLENGE_REWARD_TIME, now);
  return true;
}

}  // namespace mirelune::challenge
