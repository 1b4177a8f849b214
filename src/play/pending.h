// TEMPORARY: the catalogue's and the host's interfaces as they are about to land, so that the
// level screen compiles meanwhile. Replaced by their headers when they land.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/content.h"
#include "foundation/dialogs/dialog.h"
#include "host/analytics/analytic_helper.h"
#include "host/analytics/remote_analytics.h"
#include "host/config/config_controller.h"
#include "host/feedback/feedback_dialog.h"
#include "host/feedback/feedback_utils.h"
#include "host/game_mode.h"
#include "host/platform_utils.h"
#include "host/videos/app_reward_ad.h"

namespace mirelune {

// One difference to be found. GameArea hands out pointers to these, so setting Matched through one
// pointer is seen by every holder of the same answer.
struct PictureAnswer {
  PictureAnswer() = default;
  PictureAnswer(Vec2 position, int order) : Order(order), Position(position) {}
  int Order = 0;
  Vec2 Position;
  bool Matched = false;
};

// The kind decides how GameArea builds a level: Same uses two templates and links the areas as
// partners, Turns mirrors the lower picture, Night gives area hints in the lower one, and Gray
// greys the upper one.
enum class MissionType { Normal = 0, Battle = 1, Same = 2, Night = 3, Turns = 4, Gray = 5 };

class Clue {
 public:
  int LevelId = 0;
  int Order = 0;
  // Absent and empty are different states here; test the optional before reading it.
  std::optional<std::string> PuzzleDialog;
  bool IsAnswer = false;
  bool IsAnalysed = false;
  Sprite GetSprite(bool) const { return {}; }
  void SetAnalyse(bool value) { IsAnalysed = value; }
};

class AuthorInfoLink {
 public:
  std::optional<std::string> Url;
  // Returns the same address as Url, so both credit buttons of the pause lead to one place.
  std::optional<std::string> CCUrl() const { return Url; }
};

class LevelInfo {
 public:
  // May be null; the pause dialog checks it before following a credit.
  std::shared_ptr<AuthorInfoLink> Author;
  int Id = 0;
  int Order = 0;
  bool IsClue = true;
  std::vector<std::shared_ptr<Clue>> Clues;
  // Qualified because the member takes the name of its own type.
  mirelune::MissionType MissionType = mirelune::MissionType::Normal;
};

class ChapterInfo {
 public:
  int Id = 0;
  std::string Title, Question, PuzzleDialog;
  int StoryId = 0;
  std::vector<LevelInfo> LevelList;
};

// Place, size and sprite names of one changed item within a picture.
struct DiffItemTemplate {
  Vec2 anchoredPosition;
  Vec2 size;
  std::string sprite;
  std::string anotherSprite;
  bool active = true;
};

struct PictureTemplate {
  std::string path;
  std::vector<DiffItemTemplate> diffItems;
};

class GameLevel {
 public:
  int Id = 0;
  int LevelOrder = 0;
  // Without PicturePrefab no pictures are built. PicturePrefabB is needed only for Same missions;
  // the others build both pictures from the first template.
  std::shared_ptr<PictureTemplate> PicturePrefab, PicturePrefabB;
  mirelune::LevelInfo LevelInfo;
  // Reads the kind from LevelInfo, so there is no second copy to keep in step.
  mirelune::MissionType MissionType() const { return LevelInfo.MissionType; }
};

class GameSession {
 public:
  GameLevel RawLevel;
  // GameArea keeps raw pointers into this vector. Adding or removing elements during play could
  // leave them dangling, so fill it before SetGameSession.
  std::vector<PictureAnswer> Answers;
  // Separate answers for the lower picture of a Same mission. When absent, both pictures share
  // Answers and with it the Matched flags.
  std::optional<std::vector<PictureAnswer>> AnswersB;
};

class LevelManager {
 public:
  static LevelManager& Instance();
  int CurrentChapter() const { return 1; }
  int CurrentLevel() const { return 1; }
  int PassedChapter() const { return 0; }
  int PassedLevel() const { return 0; }
  const ChapterInfo* GetChapter(int) const { return nullptr; }
  const ChapterInfo* GetCurrentChapter() const { return nullptr; }
  // Returns null for any arguments, so callers must handle a level without info: the pause then
  // opens no credit, and an empty feedback id stays empty.
  const LevelInfo* GetLevelInfo(const ChapterInfo*, int) const { return nullptr; }
  // Ignores the chapter and gives the level back unchanged: level 7 stays 7.
  int GetLevelOrderInGame(int, int level) const { return level; }
  int GetDisplayLevel() const { return 1; }
  int GetPassedDisplayLevel() const { return 0; }
  void Win() {}
  GameSession CreateSession(const ChapterInfo*, const LevelInfo&) const { return {}; }
  std::string GetRandomFailureTitle() const { return {}; }
};

class StoryAssetsManager {
 public:
  static Sprite GetLevelPicture(int) { return {}; }
  static Sprite GetFindSameLevelPicture(int, bool) { return {}; }
  static Sprite GetStoryFailCharacter(int) { return {}; }
  static Sprite MissionIcon(int) { return {}; }
};

class ClueRecodeManager {
 public:
  static bool IsClueAnalysed(const Clue&) { return false; }
  static bool IsShowAnswer(int) { return false; }
  // A pointer, unlike the references that other managers return, and it is null; test it before
  // saving through it.
  static ClueRecodeManager* Instance() { return nullptr; }
  void SaveClueRecode(const Clue&) {}
  void SaveShowAnswerRecode(int) {}
};

class WalletManager {
 public:
  static constexpr int HintCost = 100;
  static constexpr int MoreTimeCoins = 200;
  static WalletManager& Instance();
  int Coins() const { return 0; }
  int Hearts() const { return 5; }
  // While this is true, PauseDialog::LeavingAsksFirst is false, so the quit question is skipped.
  bool IsHeartsInfinite() const { return true; }
  void AddCoins(int) {}
  void ConsumeCoins(int) {}
  void AddHearts(int) {}
  // Returns 5 and changes no count, in line with Hearts.
  int ConsumeHeart() { return 5; }
};

class UserStrategy {
 public:
  static int GetFreeHint() { return 0; }
  static void CosumeFreeHint() {}
  static void OnClueFound() {}
  static void RecordCurPlayLevel() {}
  static int GetPunishTime() { return 10; }
  static bool ShouldShowRateusDialog() { return false; }
  static bool ShouldHintCostCoin() { return true; }
  static bool IsRetentionTestMode() { return true; }
  static bool IsShowInHouseAdInFinal() { return false; }
  // True for levels 11 to 20: level 10 fails the first test, and 21 the second.
  static bool IsDoubleBtnNotDelayShow(int level) { return level > 10 && level <= 20; }
  static bool IsShowRewardButton(int) { return false; }
};








}  // namespace mirelune

namespace mirelune {
class RewardManager {
 public:
  static int GetShopVideoCoins() { return 100; }
  static int GetLevelFinishVideoRewardCoins() { return 120; }
};
class GiftManager {
 public:
  static bool IsShowRewardButton(int) { return false; }
  static int GetWinpageGiftType(int) { return 0; }
};
}  // namespace mirelune

namespace mirelune {
class AnswerRecodeManager {
 public:
  static AnswerRecodeManager& Instance();
  void SaveAnswer(const GameSession&) {}
};
class RewardDialog {
 public:
  static void ShowReward(int) {}
};
}  // namespace mirelune

namespace mirelune {
class EnergyDialog {
 public:
  static void ShowDialog() {}
};
class LoadingDialog {
 public:
  static void EndLoading(bool) {}
};
}  // namespace mirelune

namespace mirelune {
class AddCoinsAnimation {
 public:
  static void AddCoins(int, Vec2, bool) {}
};
}  // namespace mirelune
