// Small helpers for whoever lays out level templates by hand; nothing in play reaches them.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

// Logs how far its node lies from `target`, then takes itself off.
class CheckDistance final : public Component {
 public:
  Wired<Node> target{"target"};

  void RenameAll();
};

// Logs the level id of one chapter slot.
class FindLevelForConfig final : public Component {
 public:
  int chapter = 1;
  int order = 1;

  void Find();
};

// Scales the places of a template's overlays from pictures of 1080 x 720 to 1024 x 700.
class RestoreDiffLocalPosition final : public Component {
 public:
  float xRatio = 0.9481481f;
  float yRatio = 0.9722222f;

  void RestoreLocalPosition(Node& obj) const;
};

}  // namespace mirelune
