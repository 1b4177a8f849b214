// The floor that the game's speed is held against: a bare SDL window that draws, each frame, two
// level pictures and a hundred sprites copied straight, laid out as a level lays out its pictures.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/picture/bitmap.h"

namespace mirelune {

class Floor {
 public:
  // The level picture and the sprite that both sides draw, from the baked content.
  struct Pictures {
    Bitmap picture;
    Bitmap sprite;
  };
  // None when the content is not there.
  static std::optional<Pictures> Load(const std::string& content);

  // A hidden window on the off-screen driver, or one shown on the desktop.
  Floor(Vec2 windowSize, bool shown, const Pictures& pictures);
  ~Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  // One frame, presented and waited for to its end.
  void Draw();
  // Whether the window was asked to close.
  bool Closed();

 private:
  Vec2 size;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
  SDL_Texture* sprite = nullptr;
};

}  // namespace mirelune
