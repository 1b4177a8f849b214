// One play of a story question level: the loaded level with its picture template, and one answer
// per choice rectangle.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "catalog/questions/level_area_template.h"
#include "catalog/questions/new_mode_level_info.h"
#include "engine/scene/templates.h"

namespace mirelune {

class NewModeGameLevel {
 public:
  int Id = 0;
  NewModeLevelInfo LevelInfo;
  std::shared_ptr<LevelAreaTemplate> PicturePrefab;  // none when the content lacks it

  static NewModeGameLevel LoadLevel(const NewModeLevelInfo& levelInfo);
};

struct NewModePictureAnswer {
  explicit NewModePictureAnswer(const ChoiceRect& rectTransform)
      : Position(rectTransform.anchoredPosition), RrectTransform(rectTransform) {}

  Vec2 Position;
  ChoiceRect RrectTransform;
  bool Matched = false;
};

// Where a hint shows a choice, and which one.
struct NewModeAnswerPosition {
  NewModeAnswerPosition(Vec2 position, int order) : Position(position), Order(order) {}

  Vec2 Position;  // world position
  int Order = 0;  // 1-based
};

class NewModeGameSession {
 public:
  explicit NewModeGameSession(NewModeGameLevel level);

  NewModeGameLevel RawLevel;
  std::optional<std::vector<NewModePictureAnswer>> Answers;  // none without a choice list
};

// The scene's pairing of a level kind with the template of the sub-mode that plays it.
struct GameModePair {
  LevelGameType GameType{};
  Template GamePrefab;
};

}  // namespace mirelune
