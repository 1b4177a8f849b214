// TEMPORARY stand-ins for the catalogue and the host until they land.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/content.h"
#include "engine/scene/node.h"
#include "foundation/time/time_util.h"
#include "foundation/sound/sound_manager.h"

namespace mirelune {

// There is no default constructor, so an answer always gets a position; a bare Vec2 converts to
// one with order 0.
struct PictureAnswer {
  PictureAnswer(Vec2 position, int order = 0) : Order(order), Position(position) {}
  int Order = 0;
  Vec2 Position;
  bool Matched = false;
};

// The values are written out, so moving a name in the list does not change its number.
enum class MissionType { Normal = 0, Battle = 1, Same = 2, Night = 3, Turns = 4, Gray = 5 };

struct LevelInfo {
  int Id = 0;
  int Order = 0;
  mirelune::MissionType Mission = mirelune::MissionType::Normal;
};

struct GameLevel {
  int Id = 0;
  // Null by default, but PictureTemplatePath reads it untested, so set it before asking for a
  // path.
  std::shared_ptr<mirelune::LevelInfo> Info;
};

class GameSession {
 public:
  std::shared_ptr<GameLevel> RawLevel;
  // Shared pointers: an answer put in both lists is one object, and its Matched flag shows in
  // both.
  std::vector<std::shared_ptr<PictureAnswer>> Answers, AnswersB;
};

inline std::string PictureTemplatePath(const GameLevel& level, bool second) {
  // Adding 1000 and dropping the first digit pads to three places: 7 becomes 1007, then "007".
  // This holds for ids from 0 to 999.
  const std::string id = std::to_string(1000 + level.Id).substr(1);
  // Only a Same level has two templates; for the others second makes no difference.
  if (level.Info->Mission == MissionType::Same) return "Levels/Level_" + id + (second ? "b" : "a");
  return "Levels/Level_" + id;
}
inline Sprite LevelPicture(int id) { return Content::Current().LoadSprite("Pictures/Pic_" + std::to_string(id)); }
inline Sprite FindSameLevelPicture(int id, bool isDown) {
  // The id is not padded here: 12 with isDown gives "Pictures/Pic_12b".
  return Content::Current().LoadSprite("Pictures/Pic_" + std::to_string(id) + (isDown ? "b" : "a"));
}
inline float LevelTime() { return 120; }
inline float PunishTime() { return 10; }
inline void PlayCountDownSound() { SoundManager::CountDownSound(); }
inline std::string TimeFormatInMinSec(int seconds) { return TimeUtil::TimeFormatInMinSec(seconds); }
inline std::string FoundText(int found, int all) {
  return "(" + std::to_string(found) + "/" + std::to_string(all) + ")";
}
// The cast drops the fraction, so 2.5 gives "2".
inline std::string ShortNumber(float value) { return std::to_string(static_cast<int>(value)); }
inline void RecordUserBehavior(const std::string&) {}
// The action is dropped without being run, so nothing may wait for it.
inline void ShowButtonTutorial(Node&, Action) {}
inline void HideTutorial() {}

}  // namespace mirelune
