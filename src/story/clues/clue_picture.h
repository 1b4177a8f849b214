// Puts a clue's picture into an image at the largest size that fits a box and keeps its shape.
#pragma once

#include "engine/draw/sprite.h"

namespace mirelune {

class Image;

void FitPicture(Image& image, Sprite sprite, Vec2 box);

}  // namespace mirelune
