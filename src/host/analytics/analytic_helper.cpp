/*
 * Formats level results and player state into compact strings and JSON and hands them to
 * PlatformUtils. Level reports go out as real-time events, and a finished level also goes to
 * Firebase. Behaviour events pass through a switch first and then carry the text that InfoJson
 * builds, which other reports can use as well.
 */
#include "host/analytics/analytic_helper.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "host/platform_utils.h"
#include "host/ports.h"

namespace mirelune {
namespace {

// Falls back to level 1 while no catalogue is plugged in.
int DisplayLevel() {
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  return catalogue ? catalogue->GetDisplayLevel() : 1;
}

}  // namespace

// Level 7 with id 42 gives "L007_042"; longer numbers are not cut, so id 1234 gives "L007_1234".
std::string AnalyticHelper::LevelAction(int levelNumber, int levelId) {
  return fmt::format("L{:03}_{:03}", levelNumber, levelId);
}

// Sends two events under the same action, so the fault counts and the missed places can be joined
// by level.
void AnalyticHelper::LogDiffLeft(int levelId, const std::vector<bool>& matched, int wrongCount,
                                 int watchHintAdCount) {
  const std::string action = LevelAction(DisplayLevel(), levelId);
  PlatformUtils::ReportRealTimeEvent("level_fail", action,
                                     fmt::format("{}@{}", wrongCount, watchHintAdCount));
  // Found, missed, found, missed gives "2_4"; with nothing missed the text stays empty and the
  // event is still sent.
  std::string left;
  for (std::size_t i = 0; i < matched.size(); ++i) {
    if (matched[i]) continue;
    if (!left.empty()) left += '_';
    left += std::to_string(i + 1);
  }
  PlatformUtils::ReportRealTimeEvent("diff_left", action, left);
}

void AnalyticHelper::LogLevelFinish(int levelOrder, int watchHintAdCount, int wrongCount,
                                    int totalTimeUsed, int id) {
  const std::string action = LevelAction(levelOrder, id);
  PlatformUtils::ReportRealTimeEvent(
      "level_finish", action, fmt::format("{}@{}@{}", wrongCount, watchHintAdCount, totalTimeUsed));
  const std::string json =
      Json::Object({
                       {"wrong_count", wrongCount},
                       {"watch_video_count", watchHintAdCount},
                       {"total_time_used", totalTimeUsed},
                       {"retention_mode", PlatformUtils::GetRetentionTestMode()},
                       {"level_info", action},
                   })
          .ToString();
  FirebaseAnalyticsUtil::SendEvent("level_finish", json);
  // These two levels get an extra event with the level in its name, on top of the general one and
  // with the same data.
  if (levelOrder == 10 || levelOrder == 30) {
    FirebaseAnalyticsUtil::SendEvent(fmt::format("level_finish_{}", levelOrder), json);
  }
}

void FirebaseAnalyticsUtil::SendEvent(const std::string& eventName, const std::string& json) {
  PlatformUtils::ReportEventByFireBase(eventName, json);
}

void FirebaseAnalyticsUtil::recordUserBehavior(const std::string& eventName) {
  recordUserBehavior(eventName, DisplayLevel());
}

// The switch is checked here alone; SendEvent called directly does not ask it.
void FirebaseAnalyticsUtil::recordUserBehavior(const std::string& eventName, int level) {
  if (!PlatformUtils::IsUserBehaviorLogEnable()) return;
  SendEvent(eventName, InfoJson(level));
}

// Level 12 with 300 coins and 5 hearts gives "12@300@5"; without a coin port the coins read as 0.
std::string FirebaseAnalyticsUtil::InfoJson(int level) {
  const CoinPort* coins = Plugged<CoinPort>();
  const WalletPort* wallet = Plugged<WalletPort>();
  // Without a wallet the hearts are unlimited, as they are for every player.
  const int hearts = !wallet || wallet->IsHeartsInfinite() ? -1 : wallet->Hearts();
  return Json::Object(
             {{"info", fmt::format("{}@{}@{}", level, coins ? coins->Coins() : 0, hearts)}})
      .ToString();
}

}  // namespace mirelune
