// A level's picture template as the content holds it: one overlay per difference, in the order
// that a difference's index counts. The play's picture is built from it; the overlays' places are
// measured from the picture's centre, with y upwards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace mirelune {

struct DiffItemTemplate {
  Vec2 anchoredPosition;  // the difference's centre
  Vec2 size;
  // Content path of the overlay's own picture: an addition, shown in one picture only.
  std::string sprite;
  // Content path of the altered look, shown over the picture where the difference is altered.
  std::string anotherSprite;
  bool active = true;
};

struct PictureTemplate {
  std::string path;  // "Levels/Level_101"
  std::vector<DiffItemTemplate> diffItems;

  // The template at a content path, read once a run and shared from then on: a change to it is
  // seen by every later use. None when the content has no such template or cannot read it.
  static std::shared_ptr<PictureTemplate> Load(const std::string& path);
};

}  // namespace mirelune
