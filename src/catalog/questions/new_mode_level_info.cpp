/*
 * Turns JSON records of story question levels and chapters into value objects. The chapter parser
 * takes a map of levels already parsed, keyed by id: it looks up the ids its own record lists,
 * numbers the levels it finds and copies them into the chapter.
 */
#include "catalog/questions/new_mode_level_info.h"

#include "engine/data/log.h"

namespace mirelune {
namespace {

std::vector<std::string> Texts(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.Items()) texts.push_back(item.AsString());
  return texts;
}

}  // namespace

NewModeLevelInfo NewModeLevelInfo::Parse(const Json& node) {
  NewModeLevelInfo level;
  level.Id = node["id"].AsInt();
  level.GameType = static_cast<LevelGameType>(node["type"].AsInt());
  const Json& duration = node["storyDuration"];
  level.StoryDuration = duration.IsNumber() ? duration.AsInt() : DefaultStoryDuration;
  // The id must be read before this loop, since each clue is parsed with it.
  for (const Json& clue : node["clues"].Items()) {
    level.Clues.push_back(Clue::ParseClue(level.Id, clue));
  }
  level.Options = Texts(node["options"]);
  level.AnswerText = Texts(node["answerText"]);
  level.Tip = OptionalText(node["tip"]);
  level.Question = OptionalText(node["question"]);
  level.Answer = node["answer"].AsInt();
  return level;
}

NewModeChapterInfo NewModeChapterInfo::ParseChapterInfo(std::map<int, NewModeLevelInfo>& levelInfos,
                                                        const Json& jsonNode, int index) {
  NewModeChapterInfo chapter;
  chapter.Id = index + 1;
  chapter.Title = jsonNode["title"].AsString();
  chapter.Description = jsonNode["description"].AsString();
  const Json& story = jsonNode["story"];
  chapter.StoryId = story.IsNumber() ? story.AsInt() : 0;
  // Without the key LevelList stays unset, while a list with no entries gives an empty vector.
  if (!jsonNode.Has("levels")) return chapter;
  chapter.LevelList.emplace();
  for (const Json& id : jsonNode["levels"].Items()) {
    const auto found = levelInfos.find(id.AsInt());
    if (found == levelInfos.end()) {
      Log("Question chapter {} lists the level {}, which has no record", chapter.Id, id.AsInt());
      continue;
    }
    // The number comes from the list's size, so a skipped id leaves no gap: of 7, 8 and 9 with 8
    // unknown, 9 gets Order 2. It must be set before the copy below.
    found->second.Order = static_cast<int>(chapter.LevelList->size()) + 1;
    chapter.LevelList->push_back(found->second);
  }
  return chapter;
}

}  // namespace mirelune
