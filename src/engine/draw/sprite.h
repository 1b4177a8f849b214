// A texture is a picture that can be drawn; a sprite is a rectangle of one.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>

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
    changedRows[0] = changedRows[1] = std::nullopt;
    return bitmap;
  }
  // The pixels for changing within rows `top` to `bottom` (from the top, the last one left out),
  // which nothing drawn so far shows: only those rows go to the graphics card again, and what was
  // drawn from the others stays as it is.
  Bitmap& EditRows(int top, int bottom) {
    for (int i = 0; i < 2; ++i) {
      if (!uploads[i]) continue;
      std::optional<Rows>& rows = changedRows[i];
      rows =
          rows ? Rows{std::min(rows->top, top), std::max(rows->bottom, bottom)} : Rows{top, bottom};
    }
    return bitmap;
  }

 private:
  friend class Renderer;

  struct Rows {
    int top = 0;
    int bottom = 0;
  };

  Bitmap bitmap;
  std::shared_ptr<struct Upload> uploads[2];  // In colour and in grey.
  std::optional<Rows> changedRows[2];         // Not yet sent to each upload.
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
