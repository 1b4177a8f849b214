// What the memory and find pictures share: a tap told from a drag, a screen point measured from a
// picture's centre, the hit box of a choice, the marks, and fades through a fade group or an image.
#pragma once

#include "catalog/questions/new_mode_game_session.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace mirelune {

class QuestionPictures {
 public:
  // A press and release no further apart than `slop` screen pixels, and no drag.
  static bool IsTap(const PointerEvent& event, float slop);
  // The screen point in the picture's own units, from its centre.
  static Vec2 ToPicture(const Node& picture, Vec2 screenPoint);
  // Strictly inside the choice's box: a tap on its very edge misses.
  static bool Hits(const NewModePictureAnswer& answer, Vec2 point);
  // A copy of the mark on the picture, at a point measured from its centre. None without one.
  static Node* PlaceMark(const Template& mark, Node& picture, Vec2 point);

  // Through the node's fade group, else its image, else nothing.
  static Tween* Fade(Node& node, float alpha, float seconds);
  static void SetAlpha(Node& node, float alpha);
};

}  // namespace mirelune
