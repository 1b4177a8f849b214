// A texture is a picture that can be drawn; a sprite is a rectangle of one.
#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/picture/bitmap.h"

namespace mirelune {

class Texture {
 public:
  explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

  const Bitmap& Pixels() const { return bitmap; }
  Vec2 Size() const { return {bitmap.width, bitmap.height}; }
  // The pixels for changing; they go to the graphics card again when next drawn.
  Bitmap& Edit() {
    uploads[0] = uploads[1] = nullptr;
    return bitmap;
  }

 private:
  friend class Renderer;

  Bitmap bitmap;
  std::shared_ptr<struct Upload> uploads[2];  // In colour and in grey.
};

struct Sprite {
  Sprite() = default;
  explicit Sprite(Bitmap bitmap)
      : texture(std::make_shared<Texture>(std::move(bitmap))), region{{}, texture->Size()} {}

  std::shared_ptr<Texture> texture;
  Rect region;       // In pixels from the texture's lower left.
  float border = 0;  // The rim that keeps its size when the sprite is stretched.

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace mirelune
