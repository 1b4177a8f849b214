/*
 * Builds one chapter from its node in the chapters document. Texts and puzzle settings are copied
 * over, and each level slot becomes a clone of that level's own record, stamped with the slot's
 * place, mission type and clue flag.
 */
#include "catalog/levels/chapter_info.h"

#include <algorithm>

namespace mirelune {

ChapterInfo ChapterInfo::ParseChapterInfo(const std::map<int, LevelInfo>& levelInfos,
                                          const Json& jsonNode, int index, int* missingLevel) {
  ChapterInfo chapter;
  chapter.Id = index + 1;
  chapter.Title = jsonNode["title"].AsString();
  chapter.Description = jsonNode["description"].AsString();
  chapter.Question = jsonNode["question"].AsString();
  chapter.QuestionKey = jsonNode["question_key"].AsString();
  chapter.GameGuide = jsonNode["game_guide"].AsString();
  const Json& story = jsonNode["story"];
  chapter.StoryId = story.IsNumber() ? story.AsInt() : 0;
  const Json& answerIndex = jsonNode["answer_index"];
  // Option 0 is a real answer, so an index that is not a number becomes -1 instead.
  chapter.AnswerIndex = answerIndex.IsNumber() ? answerIndex.AsInt() : -1;
  chapter.PuzzleDialog = jsonNode["puzzle"].AsString();
  chapter.AnswerCount = jsonNode["answer_count"].AsInt();

  std::vector<int> clueLevels;
  for (const Json& order : jsonNode["clue_levels"].Items()) clueLevels.push_back(order.AsInt());

  const std::vector<Json>& slots = jsonNode["levels"].Items();
  for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
    const int levelId = slots[k][1].AsInt();
    const auto found = levelInfos.find(levelId);
    if (found == levelInfos.end()) {
      // A later missing level overwrites an earlier one. The slots after it keep their document
      // places, since Order comes from k.
      if (missingLevel) *missingLevel = levelId;
      continue;
    }
    LevelInfo slot = found->second.Clone();
    slot.Order = k + 1;
    slot.MissionType = static_cast<MissionType>(slots[k][0].AsInt());
    // Without a clue_levels list the clone keeps the IsClue of the level's record. With [2, 5],
    // slots 2 and 5 get true and the others false.
    if (!clueLevels.empty()) slot.IsClue = std::ranges::find(clueLevels, k + 1) != clueLevels.end();
    chapter.LevelList.push_back(std::move(slot));
  }
  return chapter;
}

}  // namespace mirelune
