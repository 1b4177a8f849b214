/*
 * Parses level records and picture credits; a parsed level keeps the defaults for order, clue flag
 * and mission type until a chapter slot sets them on its clone.
 */
#include "catalog/levels/level_info.h"

namespace mirelune {

std::shared_ptr<AuthorInfo> AuthorInfo::Parse(const Json& node) {
  auto author = std::make_shared<AuthorInfo>();
  author->LevelId = node["level"].AsInt();
  author->Author = OptionalText(node["author"]);
  author->Url = OptionalText(node["url"]);
  return author;
}

std::optional<std::string> AuthorInfo::CCUrl() const {
  if (!Url || Url->empty()) return std::nullopt;
  if (Url->starts_with(StockPhotoSite)) return StockPhotoLicence;
  return AttributionLicence;
}

LevelInfo LevelInfo::Parse(const Json& node) {
  LevelInfo level;
  level.Id = node["id"].AsInt();
  level.AnswerCount = node["answerCount"].AsInt();
  // The level's id must be set before this loop, because every clue stores it and builds its
  // record key from it.
  for (const Json& clue : node["clues"].Items()) {
    level.Clues.push_back(Clue::ParseClue(level.Id, clue));
  }
  return level;
}

}  // namespace mirelune
