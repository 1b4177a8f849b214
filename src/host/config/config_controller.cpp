/*
 * Reads game settings out of the host's JSON config text and replaces missing or unusable values
 * with defaults. The getters go through GetTrigger, which finds a member, and WholeNumber, which
 * makes it an int. Score mode and the coins dialog choice also live in the local settings, and
 * TestHelper turns modes and progress into yes or no.
 */
#include "host/config/config_controller.h"

#include "engine/core/services.h"
#include "engine/device.h"
#include "host/platform_utils.h"
#include "host/ports.h"

namespace mirelune {
namespace {

constexpr const char* PassedLevelKey = "passed_lvl";
constexpr const char* PassedChapterKey = "passed_chapter";

// The fallback serves only a missing key; a key holding, say, an object or a boolean reads as 0.
int ReadInt(const std::string& key, int fallback) {
  const std::optional<Json> value = ConfigController::GetTrigger(key);
  return value ? ConfigController::WholeNumber(*value) : fallback;
}

// A member of the "interstial" object; once the object is there, a missing member reads as 0.
int ReadInterstial(const char* member, int fallback) {
  const std::optional<Json> interstial = ConfigController::GetTrigger("interstial");
  return interstial ? ConfigController::WholeNumber((*interstial)[member]) : fallback;
}

}  // namespace

// Fetches and parses the text on every call, so nothing is cached; no text, text that does not
// parse and an absent key all give nullopt.
std::optional<Json> ConfigController::GetTrigger(const std::string& key) {
  const std::optional<std::string> text = PlatformUtils::getConfigString();
  if (!text || text->empty()) return std::nullopt;
  const std::optional<Json> config = Json::Parse(*text);
  if (!config || !config->Has(key)) return std::nullopt;
  return (*config)[key];
}

int ConfigController::WholeNumber(const Json& value) {
  return value.IsNumber() || value.IsString() ? value.AsInt() : 0;
}

int ConfigController::GetDelayHintAdConfig() { return ReadInt("delay_hint_ad", 0); }

int ConfigController::GetLevelTime() {
  const int seconds = ReadInt("level_time", DefaultLevelTime);
  // The limit itself is refused too: a value equal to ShortestLevelTime gives the default.
  return seconds > ShortestLevelTime ? seconds : DefaultLevelTime;
}

int ConfigController::GetPunishTime() {
  const int seconds = ReadInt("punish_time", DefaultPunishTime);
  return seconds > 0 ? seconds : DefaultPunishTime;
}

int ConfigController::GetChallengeTypeConfig() { return ReadInt("challenge_type", 0); }

// Fixed for a player when the player starts, so that a later remote change cannot swap the mode
// under a game in progress.
int ConfigController::GetScoreModeConfig() {
  Prefs& prefs = Settings();
  const bool hasProgress =
      prefs.GetInt(PassedLevelKey, 0) != 0 || prefs.GetInt(PassedChapterKey, 0) != 0;
  // Must come before the progress check: a player who started in mode 1 and has since passed a
  // level would otherwise drop to 0.
  if (prefs.HasKey(ScoreModeKey)) return prefs.GetInt(ScoreModeKey, 0);
  // Progress without a stored mode gives 0, and the remote value is not consulted.
  if (hasProgress) return 0;
  const int scoreMode = ReadInt(ScoreModeKey, 0);
  prefs.SetInt(ScoreModeKey, scoreMode);
  return scoreMode;
}

int ConfigController::GetInterstialTestMode() { return ReadInterstial("test_mode", 0); }

int ConfigController::GetInterstialInterval() {
  return ReadInterstial("interval", DefaultInterstialInterval);
}

int ConfigController::GetInterstialLevelTimes() {
  return ReadInterstial("level_times", DefaultInterstialLevelTimes);
}

bool ConfigController::ShouldShowGetCoinsDialog() {
  // A setting never written reads as 0, so the dialog shows until the player declines it.
  return Settings().GetInt(GetCoinsDontShowKey, 0) != 1;
}

void ConfigController::SetGetCoinsDontShowAgain() {
  Settings().SetInt(GetCoinsDontShowKey, 1);
  Settings().Save();
}

bool TestHelper::ShouldScoreMode() { return ConfigController::GetScoreModeConfig() == 1; }

bool TestHelper::ShouldMiniGameMode(int currentChapter) {
  const LevelCataloguePort* progress = Plugged<LevelCataloguePort>();
  const int chapter = progress ? progress->CurrentChapter() : 1;
  const int level = progress ? progress->CurrentLevel() : 1;
  // The very first level is refused whatever chapter the caller asks about.
  if (chapter == 1 && level == 1) return false;
  // -1 stands for the chapter the player is in.
  if (currentChapter == -1) currentChapter = chapter;
  return currentChapter < CHAPTER_CHAPTER;
}

}  // namespace mirelune
