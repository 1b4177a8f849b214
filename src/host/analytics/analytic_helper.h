// The reports that the game sends about a level, and user-behaviour events with the player's
// level, coins and hearts.
#pragma once

#include <string>
#include <vector>

namespace mirelune {

class AnalyticHelper {
 public:
  // "L{0:000}_{1:000}": a level number and a level id, each with at least three digits.
  static std::string LevelAction(int levelNumber, int levelId);

  // A lost level: its fault counts, and the 1-based places of the differences not found.
  template <class LevelInfo, class PictureAnswers>
  static void LogDiffLeft(const LevelInfo& levelInfo, const PictureAnswers& pictureAnswers,
                          int wrongCount, int watchHintAdCount) {
    std::vector<bool> matched;
    matched.reserve(std::size(pictureAnswers));
    for (const auto& answer : pictureAnswers) matched.push_back(answer.Matched);
    LogDiffLeft(levelInfo.Id, matched, wrongCount, watchHintAdCount);
  }
  static void LogDiffLeft(int levelId, const std::vector<bool>& matched, int wrongCount,
                          int watchHintAdCount);

  static void LogLevelFinish(int levelOrder, int watchHintAdCount, int wrongCount,
                             int totalTimeUsed, int id);
};

class FirebaseAnalyticsUtil {
 public:
  static void SendEvent(const std::string& eventName, const std::string& json);
  // With the displayed level number.
  static void recordUserBehavior(const std::string& eventName);
  static void recordUserBehavior(const std::string& eventName, int level);
  // {"info":"level@coins@hearts"}, hearts -1 while they are unlimited.
  static std::string InfoJson(int level);
};

}  // namespace mirelune
