/*
 * Turns one SVG source into baking jobs. PlanArt parses the file once and looks at its root:
 * data-sizes makes an icon, data-sheet makes one picture for each sprite, and anything else is a
 * single picture. Drawings are composed while planning, so that a bad icon or sprite throws its
 * Problem there, while rendering and encoding wait until the job runs. The jobs of a sheet share
 * one parsed file, and each job borrows the pantry's props by reference, so the pantry must
 * outlive them.
 */
#include "bake/art_recipe.h"

#include <fmt/core.h>

#include <charconv>
#include <memory>
#include <sstream>
#include <utility>

#include "bake/picture/encode.h"
#include "bake/svg/compose.h"

namespace mirelune::bake {
namespace {

// The job keeps the file that its drawing points into.
Job PictureJob(const std::string& name, std::shared_ptr<const SvgFile> file, const Drawing& drawing,
               const PropSet& props) {
  const bool opaque = drawing.origin.element.attribute("data-opaque").as_bool();
  return {name, Fingerprint({drawing.markup, props.Edition()}),
          [name, file = std::move(file), drawing, opaque, &props] {
            const Raster raster = drawing.Render(props);
            if (opaque) return Batch{{{name + ".jpg", EncodeJpeg(raster)}}};
            return Batch{{{name + ".png", EncodePng(raster)}}};
          }};
}

// An icon is one square drawing at each of its sizes: NAME/SIZE.png.
Job IconJob(const std::string& name, std::shared_ptr<const SvgFile> file, const Drawing& drawing,
            const PropSet& props) {
  const Element root = file->Root();
  // Being square lets the width alone bound the sizes below.
  if (drawing.width != drawing.height) throw Problem(file->Where(root), "an icon is square");
  std::vector<int> sizes;
  std::istringstream words(root.attribute("data-sizes").value());
  for (std::string word; words >> word;) {
    int size = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), size);
    // from_chars stops at the first character that is not a digit, so "64px" parses as 64 and is
    // refused only because `end` falls short of the word's end.
    if (error != std::errc() || end != word.data() + word.size() || size < 1 ||
        size > drawing.width) {
      throw Problem(file->Where(root),
                    "data-sizes are whole numbers of pixels, none larger than the drawing");
    }
    sizes.push_back(size);
  }
  if (sizes.empty()) throw Problem(file->Where(root), "data-sizes names no size");
  return {name, Fingerprint({drawing.markup, props.Edition()}),
          [name, file = std::move(file), drawing, sizes, &props] {
            Batch batch;
            for (const int size : sizes) {
              batch.files[fmt::format("{}/{}.png", name, size)] =
                  EncodePng(drawing.RenderAt(props, size, size));
            }
            return batch;
          }};
}

std::string NameOfSprite(const SvgFile& sheet, Element sprite) {
  const Path id = sprite.attribute("id").value();
  // The id becomes part of the output path. A slash is allowed and makes a subfolder, but two dots
  // are refused anywhere, even in "a..b".
  if (id.empty() || id.is_absolute() || id.string().find("..") != std::string::npos) {
    throw Problem(sheet.Where(sprite), "a sprite needs an id that can be a file name");
  }
  return id;
}

}  // namespace

Jobs PlanArt(const Path& source, const Pantry& pantry) {
  const auto file = std::make_shared<const SvgFile>(source);
  const std::string name = pantry.NameOf(source, "art");
  // Tested first, so a root with both attributes is an icon and not a sheet.
  if (file->Root().attribute("data-sizes")) {
    return {IconJob(name, file, ComposePicture(*file, pantry.shared), pantry.props)};
  }
  if (!file->Root().attribute("data-sheet").as_bool()) {
    return {PictureJob(name, file, ComposePicture(*file, pantry.shared), pantry.props)};
  }

  Jobs jobs;
  for (Element sprite : file->Root()) {
    // Comments and text between the elements are nodes too, and make no sprite.
    if (sprite.type() != pugi::node_element || Is(sprite, "defs") || Is(sprite, "style")) continue;
    if (!Is(sprite, "svg") && !Is(sprite, "use")) {
      throw Problem(file->Where(sprite), "a sheet holds only <defs>, <svg> and <use>");
    }
    // Sprite "ok" of sheet "ui" becomes the job "ui/ok", which writes ui/ok.png, or ui/ok.jpg when
    // opaque.
    jobs.push_back(PictureJob(name + "/" + NameOfSprite(*file, sprite), file,
                              ComposeSprite(*file, sprite, pantry.shared), pantry.props));
  }
  return jobs;
}

}  // namespace mirelune::bake
