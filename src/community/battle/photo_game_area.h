// The picture pair of a user level: both downloaded photos with their differences, the two-stage
// hint, and the slide that brings the daily chain's next level in on two new pictures.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/templates.h"
#include "play/pictures/game_area.h"

namespace mirelune {

class LevelResConfig;

// One photo of a user level; its answers are the level's points in this photo.
class PhotoPictureArea final : public PictureArea {
 public:
  void SetPicture(const std::shared_ptr<Texture>& picture, const std::vector<PictureAnswer*>& list);
  // A landscape photo fills the area; a portrait or square one keeps its shape at the width.
  void SetProportion(Image& rawImage);

 protected:
  void OnCreate() override;

 private:
  Vec2 areaSize;
};

class PhotoGameArea final : public GameArea {
 public:
  Wired<PhotoPictureArea> upPicArea{"upPicArea"}, downPicArea{"downPicArea"};
  Template picAreaPrefab;
  std::vector<PictureAnswer> upAnswers, downAnswers;

  void SetBattleMatch(const std::shared_ptr<LevelResConfig>& levelConfig);
  std::optional<AnswerPosition> ShowHint() override;
  void NextLevel(const std::shared_ptr<LevelResConfig>& levelConfig, Action callback);
  static void DestroyCorrect(const std::vector<Ref<Node>>& objs);

 private:
  std::vector<PictureAnswer*> upPointers, downPointers;
};

}  // namespace mirelune
