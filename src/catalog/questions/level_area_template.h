// The picture template of a story question level: the rectangles of its choices, or of the items
// to find, measured from the picture's centre.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace mirelune {

struct ChoiceRect {
  Vec2 anchoredPosition;  // the rectangle's centre
  Vec2 size;              // its hit box

  Rect Bounds() const { return Rect::Around(anchoredPosition, size); }
};

struct LevelAreaTemplate {
  std::string path;  // "NewModeLevels/Level_048"
  // None when the template has no choice list.
  std::optional<std::vector<ChoiceRect>> choices;

  // Read once a run and shared; none when the content has no such template.
  static std::shared_ptr<LevelAreaTemplate> Load(const std::string& path);
};

}  // namespace mirelune
