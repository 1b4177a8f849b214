// A level of the story question mode, as the content document "newmode_levels" gives it, and the
// chapter record of the mode.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/levels/level_info.h"

namespace mirelune {

enum class LevelGameType { TwoPicsMemory = 1, OnePicSelection = 2, FindSomething = 3 };

enum class NewModeMatchResult { Correct = 0, Wrong = 1, OutOfBounds = 2, AlreadyMatched = 3 };

class NewModeLevelInfo {
 public:
  static constexpr int DefaultStoryDuration = 10;

  int Id = 0;
  int Order = 0;  // set only by the chapter parser
  std::vector<std::shared_ptr<Clue>> Clues;
  std::optional<std::string> Tip;
  std::optional<std::string> Question;
  int Answer = 0;  // 1-based number of the right choice or option
  std::vector<std::string> AnswerText;
  std::vector<std::string> Options;
  LevelGameType GameType{};
  int StoryDuration = DefaultStoryDuration;  // seconds
  std::shared_ptr<AuthorInfo> Author;        // never set by the parser

  // Never fails: absent or mistyped keys take their defaults.
  static NewModeLevelInfo Parse(const Json& node);
};

class NewModeChapterInfo {
 public:
  int Id = 0;
  std::string Title;
  std::string Description;
  int StoryId = 0;
  std::optional<std::vector<NewModeLevelInfo>> LevelList;

  // A listed id that names no record is left out of the list.
  static NewModeChapterInfo ParseChapterInfo(std::map<int, NewModeLevelInfo>& levelInfos,
                                             const Json& jsonNode, int index);
};

}  // namespace mirelune
