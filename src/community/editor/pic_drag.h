// Lets a picture inside a frame be dragged about, never so far that the frame shows past its edge.
#pragma once

#include "engine/input/pointer.h"

namespace mirelune {

class PicDrag final : public Component, public DragHandler {
 public:
  Wired<Node> container{"container"};  // The frame.
  Wired<Node> rect{"rect"};
  Vec2 offect;  // From the pointer to the picture while it is dragged.

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  // Where a picture of `picture` size dragged to `wanted` stands in a frame of `frame` size.
  static Vec2 HeldCovering(Vec2 wanted, Vec2 picture, Vec2 frame);

 protected:
  void OnAttach() override { rect = Owner(); }
};

}  // namespace mirelune
