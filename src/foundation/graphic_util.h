// Colour and alpha setters for the interface's graphics, colours from hexadecimal texts, pictures
// from the content, and the MD5 text of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"

namespace mirelune {

class Graphic;
class Image;
class Text;

class GraphicUtil {
 public:
  // Keeps red, green and blue. Nothing happens without a target.
  static void SetAlpha(Graphic* target, float alpha);
  static void SetColor(Image* image, Color color, float alpha);
  // An HTML colour text such as "#fffcc3"; one that does not parse leaves the text as it was.
  static void SetColor(Text* text, std::string_view htmlColor, float alpha);
  // Six hexadecimal digits, red, green and blue, without a prefix; none for any other text.
  static std::optional<Color> FormatColor(std::string_view hex);
  // A picture of the content; without alpha it is drawn fully opaque. Empty when absent.
  static Sprite LoadTexture2DToSprite(const std::string& path, bool hasAlpha = true);
  // 32 lower-case hexadecimal digits.
  static std::string Md5Sum(std::string_view text);
};

}  // namespace mirelune
