/*
 * Applies colours to graphics that may be absent, parses hexadecimal colours and prepares sprites.
 */
#include "foundation/graphic_util.h"

#include <charconv>

#include "engine/data/digest.h"
#include "engine/draw/content.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

void GraphicUtil::SetAlpha(Graphic* target, float alpha) {
  if (target) target->color.a = alpha;
}

void GraphicUtil::SetColor(Image* image, Color color, float alpha) {
  if (image) image->color = color.WithAlpha(alpha);
}

void GraphicUtil::SetColor(Text* text, std::string_view htmlColor, float alpha) {
  if (!text) return;
  // FormatColor takes bare digits, so one leading "#" goes first.
  if (htmlColor.starts_with('#')) htmlColor.remove_prefix(1);
  if (const std::optional<Color> color = FormatColor(htmlColor)) {
    text->color = color->WithAlpha(alpha);
  }
}

std::optional<Color> GraphicUtil::FormatColor(std::string_view hex) {
  if (hex.empty() || hex.size() > 8) return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  // The parse must use up the whole text: "12zz" is refused although its first two digits are
  // valid.
  if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return Color::Hex(rgb & 0xFFFFFF);
}

Sprite GraphicUtil::LoadTexture2DToSprite(const std::string& path, bool hasAlpha) {
  Sprite sprite = Content::Current().LoadSprite(path);
  if (!sprite || hasAlpha) return sprite;
  Bitmap opaque = sprite.texture->Pixels();
  // Starts at the first pixel's last channel and steps a whole pixel, so only alpha changes: with
  // four channels, indices 3, 7, 11. The bitmap is a copy, which leaves the loaded sprite as it
  // was.
  for (std::size_t i = Bitmap::Channels - 1; i < opaque.pixels.size(); i += Bitmap::Channels) {
    opaque.pixels[i] = 255;
  }
  return Sprite(std::move(opaque));
}

std::string GraphicUtil::Md5Sum(std::string_view text) { return Md5Hex(text); }

}  // namespace mirelune
