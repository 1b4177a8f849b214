// The one catalogue of the story: chapters, level slots, clues and credits read from the content
// documents, and the progress pointers that say where the player is and how far they have come.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/levels/chapter_info.h"
#include "catalog/levels/game_session.h"
#include "catalog/questions/new_mode_game_session.h"
#include "foundation/singleton.h"

namespace mirelune {

// A content document that is missing or cannot be read as the catalogue needs it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelManager : public Singleton<LevelManager> {
 public:
  // The story question levels in play order.
  static constexpr int NEW_MODE_LEVELS[] = {48, 50, 66, 49};
  static constexpr int NewModeLevelCount = 4;

  // Reads the documents; throws ContentError, naming the document, before anything is saved.
  LevelManager();

  int LevelCount() const { return levelCount; }
  int ChapterCount() const { return static_cast<int>(chapterOrder.size()); }
  int CurrentChapter() const { return currentChapter; }
  int CurrentLevel() const { return currentLevel; }
  int PassedChapter() const { return passedChapter; }
  int PassedLevel() const { return passedLevel; }
  int NewModeCurrentLevel() const { return newModeCurrentLevel; }

  // None when out of range.
  const ChapterInfo* GetChapter(int chapter) const;
  const ChapterInfo* GetCurrentChapter() const { return GetChapter(currentChapter); }
  const LevelInfo* GetLevelInfo(const ChapterInfo* chapterInfo, int levelOrder) const;
  const LevelInfo* GetCurrentLevelInfo() const;
  // Chapters in document order.
  std::vector<const ChapterInfo*> Chapters() const;

  // The level's running number across chapters, counting slots.
  int GetLevelOrderInGame(int chapter, int level) const;
  int GetDisplayLevel() const { return GetLevelOrderInGame(currentChapter, currentLevel); }
  int GetPassedDisplayLevel() const { return GetLevelOrderInGame(passedChapter + 1, passedLevel); }

  void SetCurrentLevel(int chapterOrder, int levelOrder);
  void SetCurrentChapter(int chapterOrder);
  void SetPassedLevel(int chapter, int level);
  bool TryUnlockNextChapter(int chapter);
  // The current level is won: the pointers move on.
  void Win();
  std::string GetNextChapterTitle() const;

  GameSession CreateSession(const ChapterInfo* chapterInfo, const LevelInfo& levelInfo) const;
  GameLevel GetLevel(const ChapterInfo* chapterInfo, const LevelInfo& levelInfo) const;

  const NewModeLevelInfo* GetNewModeLevelInfo(int levelOrder) const;
  NewModeGameLevel GetNewModeLevel(const NewModeLevelInfo& levelInfo) const;
  NewModeGameSession CreateNewModeSession(const NewModeLevelInfo& levelInfo) const;
  void RecordNewModeLevel();
  bool IsNewModeLevelEnd() const { return newModeCurrentLevel > NewModeLevelCount; }

  std::string GetRandomFailureTitle() const;
  std::string GetRandomWinTitle() const;
  void TryLoadScoreModeChapterConfig() {}

  const std::map<int, LevelInfo>& LevelInfos() const { return levelInfos; }

 private:
  void ReadAuthors(std::map<int, std::shared_ptr<AuthorInfo>>& authors);
  void ReadLevels(const std::map<int, std::shared_ptr<AuthorInfo>>& authors);
  void ReadChapters();
  void ReadNewModeLevels();
  void ReadPointers();
  void SaveCluesWithoutPuzzle();
  int SlotCount(int chapter) const;
  void StorePointers();

  std::map<int, LevelInfo> levelInfos;
  std::map<int, ChapterInfo> chapterInfos;
  std::vector<int> chapterOrder;  // the chapters' numbers in document order
  std::map<int, NewModeLevelInfo> newModeLevelInfos;
  int levelCount = 0;
  int currentChapter = 1;
  int currentLevel = 1;
  int passedChapter = 0;
  int passedLevel = 0;
  int newModeCurrentLevel = 1;
};

}  // namespace mirelune
