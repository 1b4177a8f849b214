// A level of the story as a chapter slot uses it: the level's own record from the content, with
// the slot's place, mission kind and clue flag, and the picture's credit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/levels/clue.h"

namespace mirelune {

enum class MissionType { Normal = 0, Battle = 1, Same = 2, Night = 3, Turns = 4, Gray = 5 };

// The credit of a level's picture.
class AuthorInfo {
 public:
  // Where the licences of credited pictures are read.
  static constexpr const char* StockPhotoSite = "https://unsplash.com/";
  static constexpr const char* StockPhotoLicence = "https://unsplash.com/license";
  static constexpr const char* AttributionLicence = "https://creativecommons.org/licenses/by/2.0/";

  int LevelId = 0;
  std::optional<std::string> Author;
  std::optional<std::string> Url;

  static std::shared_ptr<AuthorInfo> Parse(const Json& node);
  // The licence page of the credit link; none without a link.
  std::optional<std::string> CCUrl() const;
};

class LevelInfo {
 public:
  int Id = 0;
  int Order = 0;  // 1-based place of the slot in its chapter; 0 in the level's own record
  // A play of the slot places the level's clue differences first; otherwise it never shows them.
  bool IsClue = true;
  int AnswerCount = 0;
  // Shared by every slot of the level, so that analysing a clue shows in all of them.
  std::vector<std::shared_ptr<Clue>> Clues;
  std::shared_ptr<AuthorInfo> Author;
  mirelune::MissionType MissionType = mirelune::MissionType::Normal;

  static LevelInfo Parse(const Json& node);
  LevelInfo Clone() const { return *this; }
};

}  // namespace mirelune
