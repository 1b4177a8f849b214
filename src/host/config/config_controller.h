// The remote configuration: a few numbers that shape play, read afresh from the host at each
// question, with a built-in answer whenever the text, the key or a usable value is missing.
#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace mirelune {

enum class ChallengeType { None = 0, Diminishing = 1, Timing = 2 };

class ConfigController {
 public:
  static constexpr int CoinsOnPassLevel = 24;
  static constexpr int CoinsOnWinVideoReward = 240;
  static constexpr int NewbieLevelLimit1 = 4;
  static constexpr int NewbieLevelLimit2 = 6;
  static constexpr float AutoHintDelay = 10.0f;

  static constexpr int DefaultLevelTime = 120;
  static constexpr int ShortestLevelTime = 30;  // This or less is not a usable level time.
  static constexpr int DefaultPunishTime = 30;
  static constexpr int DefaultInterstialInterval = 60;
  static constexpr int DefaultInterstialLevelTimes = 1;

  static constexpr const char* GetCoinsDontShowKey = "game_show_coin_dlg";
  static constexpr const char* ScoreModeKey = "score_mode";

  static std::optional<Json> GetTrigger(const std::string& key);
  // A remote value as a whole number: a number cut toward zero, or the number a text holds;
  // anything else, `true` included, is 0.
  static int WholeNumber(const Json& value);

  static int GetDelayHintAdConfig();
  static int GetLevelTime();
  static int GetPunishTime();
  static int GetChallengeTypeConfig();
  static int GetScoreModeConfig();
  static int GetInterstialTestMode();
  static int GetInterstialInterval();
  static int GetInterstialLevelTimes();

  static bool ShouldShowGetCoinsDialog();
  static void SetGetCoinsDontShowAgain();
  static bool ShouldOptimizeForNewbie() { return true; }
};

// Feature switches made of the remote configuration and the player's place in the story.
class TestHelper {
 public:
  // The first chapter without clue mini-games.
  static constexpr int CHAPTER_CHAPTER = 10;

  static bool ShouldScoreMode();
  // -1 stands for the current chapter.
  static bool ShouldMiniGameMode(int currentChapter = -1);
};

}  // namespace mirelune
