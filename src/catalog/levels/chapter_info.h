// A chapter of the story: its texts, its truth question and its level slots in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalog/levels/level_info.h"

namespace mirelune {

class ChapterInfo {
 public:
  int Id = 0;  // 1-based place in the chapters document
  std::string Title;
  std::string Description;
  std::string Question;
  std::string QuestionKey;
  int AnswerIndex = -1;  // the truth puzzle's answer option, 0-based; -1 when not given
  int StoryId = 0;
  std::vector<LevelInfo> LevelList;
  std::string PuzzleDialog;
  std::string GameGuide;
  int AnswerCount = 0;

  // The number of differences of a play is not cut down in such a chapter.
  bool IsFlexibleMode() const { return AnswerCount > 0; }

  // Chapter `index` + 1. Every slot's level must be among `levelInfos`; a slot that names no level
  // leaves `missingLevel` at its id.
  static ChapterInfo ParseChapterInfo(const std::map<int, LevelInfo>& levelInfos,
                                      const Json& jsonNode, int index, int* missingLevel = nullptr);
};

}  // namespace mirelune
