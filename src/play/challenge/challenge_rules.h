// The challenge's rule sets and the arithmetic of its boards: item sizes, the staggered grid, where
// the odd item may lie, the best scores and the daily heart reward.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/platform/clock.h"

namespace mirelune {

class Random;

// One rule set of the challenge.
struct ChallengeConfig {
  float scale = 1;       // Item scale of the first board.
  float time = 20;       // Clock limit in seconds.
  int rewardScore = 22;  // Score needed for the daily heart reward.
  std::function<void()> timerAction, nextAction;

  void InvokeAction() const {
    if (timerAction) timerAction();
    if (nextAction) nextAction();
  }
};

// A run's result as the dialogs show it.
struct ChallengeScore {
  int Score = 0, BestScore = 0, RewardScore = 0;

  bool IsAchievedReward() const { return Score >= RewardScore; }
  int GetRewardCount() const { return RewardScore == 0 ? 0 : Score / RewardScore; }
};

namespace challenge {

inline constexpr float MaxSize = 300;  // A cell's long side at scale 1, in UI units.
inline constexpr float MinScale = 0.25f;
inline constexpr float CoverSize = 0.3f;  // How much of a cell's height the next row covers.
inline constexpr float Overlap = 0.2f;    // How much of a cell's width its neighbour covers.
inline constexpr float DiminishingStep = 0.1f;
inline constexpr int DiminishingEvery = 3;
inline constexpr float TimingBonus = 2;
inline constexpr float BoughtTime = 60;
inline constexpr int RewardUpperLimit = 5;
inline constexpr int HintCoins = 100;
inline constexpr int MoreTimeCoins = 200;
inline constexpr float HitRadius = 1.5f;  // In world units.

// The rule set of a configured type, or none for a type the challenge has no rules for.
std::optional<ChallengeConfig> BaseConfig(int type);
bool IsPlayableType(int type);

// The stored best score of a type, and its key.
const char* BestScoreKey(int type);
int ReadBestScore(int type);
// Stores `score` when it beats the stored best; true when it did.
bool SaveBestScore(int type, int score);

// The scale the items are drawn at, never below the floor.
float BoardScale(float difficultyScale);

// A cell for a sprite of this size: the long side 300, the sprite's aspect kept.
Vec2 OptionSize(Vec2 spriteSize);

// Whole part of v, plus one when v has a fractional part.
int CeilOf(float v);

struct GridShape {
  int columns = 0, rows = 0;
  int Count() const { return columns * rows; }
};
// The columns and rows that fill an area of `area` with cells of `cell`, overlapping as drawn.
GridShape ShapeFor(Vec2 area, Vec2 cell);

// The index of the odd cell (0-based, row by row): never in the first or last row, the first
// column or the last two columns (three when there are more than seven columns).
int OddCellIndex(const GridShape& shape, Random& random);

// The title's name of an item from its sprite's name: the last part after "_", dashes as spaces.
std::string DisplayName(const std::string& spriteName);

// The daily heart reward on the device's clock: true when a heart is due now, and then counted.
bool TakeDailyReward(const DateTime& now);

}  // namespace challenge
}  // namespace mirelune
