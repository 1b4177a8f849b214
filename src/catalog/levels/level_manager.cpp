/*
 * Loads the content documents into the catalogue, then restores and moves the player's progress
 * pointers. The current pair says what is played next; passedChapter is the last finished chapter,
 * and passedLevel counts within the chapter after it. Documents are checked while they are read,
 * so bad content throws before the clue record or the platform's figures are touched. Later
 * lookups hand out pointers into maps that stay unchanged after construction, and the methods that
 * move progress write it to the preferences.
 */
#include "catalog/levels/level_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalog/progress/clue_recode_manager.h"
#include "catalog/rewards/user_strategy.h"
#include "engine/device.h"
#include "engine/draw/content.h"
#include "foundation/settings/player_prefs.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

// Progress is stored under these names. Renaming one would make ReadPointers start that pointer
// from its default for players who already have progress.
constexpr const char* CurrentChapterKey = "current_chapter";
constexpr const char* CurrentLevelKey = "current_lvl";
constexpr const char* PassedChapterKey = "passed_chapter";
constexpr const char* PassedLevelKey = "passed_lvl";
constexpr const char* NewModeCurrentLevelKey = "new_mode_current_lvl";

constexpr const char* FailureTitles[] = {
    "Why don't you believe me?",
    "I\u2019m concentrated on our love. OK?",
    "How can I fall in love with others?",
    "Is our love so fragile?",
    "We're gonna be together forever!",
    "You do me wrong.",
    "I am so upset!",
    "You should apologize to me!",
    "I can't betray our feelings.",
    "Leave me alone!",
};

constexpr const char* WinTitles[] = {
    "I wouldn't lie to you again!",
    "Please forgive me!",
    "I am so sorry.",
    "It's all my fault.",
    "My darling, I\u2019m wrong.",
    "I feel very guilty.",
    "Sorry, I hurt your heart.",
    "Take a chance on me!",
    "Give me one more chance.",
    "Can we be as close as ever?",
    "I won't betray our love again.",
    "All explanations are pale.",
    "I didn't do it on pupose.",
    "Don't get angry, please!",
    "I sincerely apologize to you!",
};

// The document's tree, which must be of the given kind.
Json ReadDocument(const std::string& name, bool isArray) {
  const std::optional<std::string> text = Content::Current().ReadDocument(name);
  if (!text) throw ContentError(fmt::format("The content document {}.json is missing.", name));
  std::string error;
  std::optional<Json> document = Json::Parse(*text, &error);
  if (!document) {
    // The reader's own tag before its words helps nobody.
    if (error.starts_with('[') && error.find("] ") != std::string::npos) {
      // "[tag] bad value" becomes "bad value": the 2 steps over the bracket and the blank after
      // it.
      error = error.substr(error.find("] ") + 2);
    }
    throw ContentError(fmt::format("The content document {}.json cannot be read: {}", name, error));
  }
  // Checking the root's kind here lets the callers index or iterate the tree at once.
  if (isArray ? !document->IsArray() : !document->IsObject()) {
    throw ContentError(fmt::format("The content document {}.json should hold a JSON {}.", name,
                                   isArray ? "array" : "object"));
  }
  return std::move(*document);
}

// The result refers into the document, so the caller must keep the document alive while using the
// list.
const Json& ListIn(const Json& document, const std::string& name, const char* key) {
  const Json& list = document[key];
  if (!list.IsArray()) {
    throw ContentError(
        fmt::format("The content document {}.json should hold its {} as a list.", name, key));
  }
  return list;
}

}  // namespace

// The order matters. Credits must be read before levels, which attach them, and levels before
// chapters, whose slots clone them with the credit in place. Clues are saved once every document
// has passed its checks, and pointers come after the chapters because they are fitted to the
// chapter and slot counts.
LevelManager::LevelManager() {
  ClueRecodeManager::Ensure();
  std::map<int, std::shared_ptr<AuthorInfo>> authors;
  ReadAuthors(authors);
  ReadLevels(authors);
  ReadChapters();
  ReadNewModeLevels();
  SaveCluesWithoutPuzzle();
  ReadPointers();
  // The passed level belongs to the chapter after passedChapter, hence the + 1. With nothing
  // passed this gives 0.
  PlatformUtils::RecordMaxPassedLevel(GetLevelOrderInGame(passedChapter + 1, passedLevel));
  PlatformUtils::RecordMaxLevelCount(levelCount);
}

void LevelManager::ReadAuthors(std::map<int, std::shared_ptr<AuthorInfo>>& authors) {
  const Json document = ReadDocument("authors", true);
  for (const Json& node : document.Items()) {
    std::shared_ptr<AuthorInfo> author = AuthorInfo::Parse(node);
    // When two credits name the same level, the later one in the document wins.
    authors[author->LevelId] = std::move(author);
  }
}

void LevelManager::ReadLevels(const std::map<int, std::shared_ptr<AuthorInfo>>& authors) {
  const Json document = ReadDocument("levels", false);
  for (const Json& node : ListIn(document, "levels", "levels").Items()) {
    LevelInfo level = LevelInfo::Parse(node);
    if (const auto credit = authors.find(level.Id); credit != authors.end()) {
      level.Author = credit->second;
    }
    // A repeated id replaces the earlier level, so levelCount below counts distinct levels rather
    // than document entries.
    levelInfos[level.Id] = std::move(level);
  }
  levelCount = static_cast<int>(levelInfos.size());
}

void LevelManager::ReadChapters() {
  const Json document = ReadDocument("chapters", false);
  const std::vector<Json>& chapters = ListIn(document, "chapters", "chapters").Items();
  if (chapters.empty()) throw ContentError("The content document chapters.json holds no chapter.");
  for (int index = 0; index < static_cast<int>(chapters.size()); ++index) {
    int missingLevel = 0;
    ChapterInfo chapter =
        ChapterInfo::ParseChapterInfo(levelInfos, chapters[index], index, &missingLevel);
    // A missing level is reported ahead of an empty chapter, since a chapter whose only slot is
    // missing also ends up empty. Every accepted chapter therefore has at least one slot, which
    // ReadPointers relies on to keep currentLevel at 1 or more.
    if (missingLevel != 0 || chapter.LevelList.empty()) {
      throw ContentError(
          missingLevel != 0
              ? fmt::format("The content document chapters.json gives chapter {} the level {}, "
                            "which levels.json does not have.",
                            chapter.Id, missingLevel)
              : fmt::format("The content document chapters.json gives chapter {} no level.",
                            chapter.Id));
    }
    // Ids are index + 1, so this list runs from 1 to the chapter count. That is why chapter
    // numbers can be compared with ChapterCount() elsewhere.
    chapterOrder.push_back(chapter.Id);
    chapterInfos[chapter.Id] = std::move(chapter);
  }
}

void LevelManager::ReadNewModeLevels() {
  const Json document = ReadDocument("newmode_levels", false);
  for (const Json& node : document["levels"].Items()) {
    NewModeLevelInfo level = NewModeLevelInfo::Parse(node);
    newModeLevelInfos[level.Id] = std::move(level);
  }
}

// A clue that needs no mini-game counts as analysed from the first start on. The record is written
// once for all of them, since each write waits for the disk.
void LevelManager::SaveCluesWithoutPuzzle() {
  std::vector<const Clue*> analysed;
  const auto take = [&analysed](const std::vector<std::shared_ptr<Clue>>& clues) {
    for (const auto& clue : clues) {
      // Clues already in the record are skipped, so a start that finds them all there writes
      // nothing.
      if (!clue->NeedsNoPuzzle() || ClueRecodeManager::IsClueAnalysed(*clue)) continue;
      clue->SetAnalyse(true);
      // The plain pointers stay valid because the maps keep owning the clues. Chapter slots share
      // the same objects, so the flag set here shows in them too.
      analysed.push_back(clue.get());
    }
  };
  for (const auto& [id, level] : levelInfos) take(level.Clues);
  for (const auto& [id, level] : newModeLevelInfos) take(level.Clues);
  if (!analysed.empty()) ClueRecodeManager::Ensure().SaveClueRecodes(analysed);
}

// Restores the pointers and fits them to the content just read. Corrections stay in memory here;
// nothing is written back to the preferences.
void LevelManager::ReadPointers() {
  passedLevel = CPlayerPrefs::GetInt(PassedLevelKey, 0);
  currentLevel = CPlayerPrefs::GetInt(CurrentLevelKey, 1);
  passedChapter = CPlayerPrefs::GetInt(PassedChapterKey, 0);
  currentChapter = CPlayerPrefs::GetInt(CurrentChapterKey, 1);
  newModeCurrentLevel = CPlayerPrefs::GetInt(NewModeCurrentLevelKey, 1);

  // Pointers that no level answers to are moved to the nearest one that exists.
  if (currentChapter < 1) {
    currentChapter = 1;
    currentLevel = 1;
  }
  // The lower bounds come first, so the comparisons with the chapter and slot counts below deal
  // only with numbers that are too large.
  currentLevel = std::max(currentLevel, 1);
  passedChapter = std::max(passedChapter, 0);
  passedLevel = std::max(passedLevel, 0);
  newModeCurrentLevel = std::max(newModeCurrentLevel, 1);

  if (currentChapter > ChapterCount()) {
    // A chapter beyond the last one sends the player back to the start, as Win does after the
    // final chapter.
    currentChapter = 1;
    currentLevel = 1;
  } else if (currentLevel > SlotCount(currentChapter) && currentChapter < ChapterCount()) {
    // A level past the last slot means the chapter was finished. If chapter 2 has 8 slots and the
    // pointers say chapter 2, level 9, the player goes to chapter 3, level 1, and passedChapter
    // rises to 2 unless it is already there or further.
    if (passedChapter < currentChapter) {
      passedChapter = currentChapter;
      passedLevel = 0;
    }
    currentChapter += 1;
    currentLevel = 1;
  }
  // The last chapter may have lost slots to a content update.
  currentLevel = std::min(currentLevel, SlotCount(currentChapter));
}

const ChapterInfo* LevelManager::GetChapter(int chapter) const {
  const auto found = chapterInfos.find(chapter);
  return found == chapterInfos.end() ? nullptr : &found->second;
}

const LevelInfo* LevelManager::GetLevelInfo(const ChapterInfo* chapterInfo, int levelOrder) const {
  // levelOrder is 1-based, so the list's size is itself a valid order. A null chapter is accepted,
  // which lets GetChapter's result be passed straight in.
  if (!chapterInfo || levelOrder < 1 ||
      levelOrder > static_cast<int>(chapterInfo->LevelList.size())) {
    return nullptr;
  }
  return &chapterInfo->LevelList[levelOrder - 1];
}

const LevelInfo* LevelManager::GetCurrentLevelInfo() const {
  return GetLevelInfo(GetChapter(currentChapter), currentLevel);
}

std::vector<const ChapterInfo*> LevelManager::Chapters() const {
  std::vector<const ChapterInfo*> chapters;
  for (int id : chapterOrder) chapters.push_back(&chapterInfos.at(id));
  return chapters;
}

int LevelManager::SlotCount(int chapter) const {
  const ChapterInfo* found = GetChapter(chapter);
  // An unknown chapter counts as having no slots.
  return found ? static_cast<int>(found->LevelList.size()) : 0;
}

int LevelManager::GetLevelOrderInGame(int chapter, int level) const {
  int before = 0;
  // With chapters of 5 and 8 slots, chapter 3, level 2 gives 5 + 8 + 2 = 15. The second bound
  // matters once all chapters are passed: passedChapter + 1 is then one beyond the last, and the
  // sum simply covers every chapter.
  for (int i = 0; i < chapter - 1 && i < ChapterCount(); ++i) {
    before += SlotCount(chapterOrder[i]);
  }
  return before + level;
}

void LevelManager::SetCurrentLevel(int chapterOrder, int levelOrder) {
  // The chapter is stored by its own call, so the early return below still leaves a changed
  // chapter saved. Neither number is checked against the catalogue, so the caller must pass a slot
  // that exists.
  SetCurrentChapter(chapterOrder);
  if (levelOrder == currentLevel) return;
  currentLevel = levelOrder;
  CPlayerPrefs::SetInt(CurrentLevelKey, currentLevel);
  CPlayerPrefs::Save();
}

// The parameter hides the member list of the same name; here it is a single chapter number.
void LevelManager::SetCurrentChapter(int chapterOrder) {
  if (chapterOrder == currentChapter) return;
  currentChapter = chapterOrder;
  CPlayerPrefs::SetInt(CurrentChapterKey, currentChapter);
  CPlayerPrefs::Save();
}

void LevelManager::SetPassedLevel(int chapter, int level) {
  // passedLevel has meaning only for the chapter right after passedChapter, so a call for any
  // other chapter is ignored.
  if (chapter != passedChapter + 1) return;
  passedLevel = level;
  CPlayerPrefs::SetInt(PassedLevelKey, passedLevel);
  CPlayerPrefs::Save();
}

bool LevelManager::TryUnlockNextChapter(int chapter) {
  // False means the chapter was already passed and nothing was written.
  if (passedChapter >= chapter) return false;
  passedLevel = 0;
  passedChapter = currentChapter;
  CPlayerPrefs::SetInt(PassedLevelKey, passedLevel);
  CPlayerPrefs::SetInt(PassedChapterKey, passedChapter);
  CPlayerPrefs::Save();
  return true;
}

void LevelManager::Win() {
  // Replaying a passed chapter or level must not lower the progress, so the passed level moves
  // only in the first unfinished chapter and only upward. The running number is reported before
  // the current pointers move on.
  if (currentChapter == passedChapter + 1 && passedLevel < currentLevel) {
    passedLevel = currentLevel;
    PlatformUtils::RecordMaxPassedLevel(GetLevelOrderInGame(currentChapter, currentLevel));
  }
  // Winning level 5 of a 5-slot chapter 1 for the first time sets passedLevel to 5, then
  // passedChapter to 1 with passedLevel back at 0, and the current pointers to chapter 2, level 1.
  const int slots = SlotCount(currentChapter);
  if (currentLevel < slots) {
    currentLevel += 1;
  } else if (currentLevel == slots) {
    // In a replay of a chapter at or below passedChapter this is false, and the later progress
    // stays.
    if (passedChapter < currentChapter) {
      passedChapter = currentChapter;
      passedLevel = 0;
    }
    currentChapter += 1;
    if (currentChapter > ChapterCount()) {
      currentChapter = 1;  // the story starts over
    } else {
      // The title is read from currentChapter, so this must follow the increment. It is skipped
      // when the story wraps round.
      PlatformUtils::RecordNextChapterTitle(GetNextChapterTitle());
    }
    currentLevel = 1;
    UserStrategy::RecordLeftClueCount(UserStrategy::GetCurChapterClueCount());
  }
  StorePointers();
}

// All four story pointers go out with one Save. The story question pointer is not among them;
// RecordNewModeLevel stores that one.
void LevelManager::StorePointers() {
  CPlayerPrefs::SetInt(CurrentLevelKey, currentLevel);
  CPlayerPrefs::SetInt(CurrentChapterKey, currentChapter);
  CPlayerPrefs::SetInt(PassedLevelKey, passedLevel);
  CPlayerPrefs::SetInt(PassedChapterKey, passedChapter);
  CPlayerPrefs::Save();
}

std::string LevelManager::GetNextChapterTitle() const {
  // This reads the current chapter, which is the next one only after Win has moved the pointer. A
  // chapter not in the catalogue gives an empty title.
  const ChapterInfo* chapter = GetChapter(currentChapter);
  return chapter ? chapter->Title : "";
}

// The session's constructor chooses and records its differences, so each call counts as a play in
// the level's history.
GameSession LevelManager::CreateSession(const ChapterInfo* chapterInfo,
                                        const LevelInfo& levelInfo) const {
  return GameSession(GetLevel(chapterInfo, levelInfo));
}

GameLevel LevelManager::GetLevel(const ChapterInfo* chapterInfo, const LevelInfo& levelInfo) const {
  return GameLevel::LoadLevel(chapterInfo, levelInfo);
}

const NewModeLevelInfo* LevelManager::GetNewModeLevelInfo(int levelOrder) const {
  // levelOrder is a 1-based place in the play order, not a level id: order 2 looks up level 50. A
  // listed level that the document lacks gives null.
  if (levelOrder < 1 || levelOrder > NewModeLevelCount) return nullptr;
  const auto found = newModeLevelInfos.find(NEW_MODE_LEVELS[levelOrder - 1]);
  return found == newModeLevelInfos.end() ? nullptr : &found->second;
}

NewModeGameLevel LevelManager::GetNewModeLevel(const NewModeLevelInfo& levelInfo) const {
  return NewModeGameLevel::LoadLevel(levelInfo);
}

NewModeGameSession LevelManager::CreateNewModeSession(const NewModeLevelInfo& levelInfo) const {
  return NewModeGameSession(GetNewModeLevel(levelInfo));
}

void LevelManager::RecordNewModeLevel() {
  // The pointer stops at 5, one past the last of the 4 levels. IsNewModeLevelEnd tests for that
  // value, and GetNewModeLevelInfo returns null for it.
  if (newModeCurrentLevel <= NewModeLevelCount) newModeCurrentLevel += 1;
  CPlayerPrefs::SetInt(NewModeCurrentLevelKey, newModeCurrentLevel);
  CPlayerPrefs::Save();
}

std::string LevelManager::GetRandomFailureTitle() const {
  // The bound comes from the array itself, so titles can be added or removed without a change
  // here.
  return FailureTitles[Rng().Range(0, static_cast<int>(std::size(FailureTitles)))];
}

std::string LevelManager::GetRandomWinTitle() const {
  return WinTitles[Rng().Range(0, static_cast<int>(std::size(WinTitles)))];
}

}  // namespace mirelune
