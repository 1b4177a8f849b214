/*
 * Writes a new, self-contained SVG out of a source. OpenRoot starts the markup, Write copies
 * elements and queues the ids they refer to, and Finish works through that queue, copying in
 * definitions that may queue more. Ids already written are remembered, so each reference is
 * resolved against the markup so far. Props are merely noted by name, and the markup is left
 * without its closing tag for Drawing to complete.
 */
#include "bake/svg/compose.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <set>

namespace mirelune::bake {
namespace {

constexpr int LongestSide = 4096;

using Names = std::initializer_list<std::string_view>;

int SideOf(Located sized, const char* side) {
  const auto attribute = sized.element.attribute(side);
  const int length = attribute.as_int();
  // as_int reads the leading digits and ignores the rest, so the number is written back and
  // compared: "64" passes, while "64px", "064" and "12.5" do not.
  if (length < 1 || length > LongestSide || std::to_string(length) != attribute.value()) {
    throw Problem(sized.Where(),
                  fmt::format("{} must be a whole number from 1 to {}", side, LongestSide));
  }
  return length;
}

// Serves one drawing: OpenRoot, then Write as often as needed, then Finish, which moves the result
// out.
class Composer {
 public:
  Composer(Located origin, const SharedDefinitions& shared)
      : source(*origin.file),
        shared(shared),
        drawing{origin, SideOf(origin, "width"), SideOf(origin, "height")} {}

  void OpenRoot(const std::string& viewBox) {
    drawing.markup = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        R"( width="{}" height="{}" viewBox="{}")",
        drawing.width, drawing.height,
        viewBox.empty() ? fmt::format("0 0 {} {}", drawing.width, drawing.height) : viewBox);
    // The listed attributes are already in the markup or fixed by it, and XML forbids giving one
    // twice. The others, such as a fill on the root, are inherited by what is drawn and must be
    // kept.
    WriteAttributes({&source, source.Root()},
                    {"xmlns", "xmlns:xlink", "width", "height", "viewBox"});
    drawing.markup += '>';
  }

  // The filter goes down with the recursion, but the omitted names apply to the outermost element
  // alone. Text is written whenever its parent is, without asking the filter.
  void Write(Located at, const Keep& keep = {}, Names without = {}) {
    if (at.element.type() != pugi::node_element) return WriteEscaped(at.element.value());
    if (keep && !keep(at.element)) return;

    drawing.markup.append("<").append(at.element.name());
    WriteAttributes(at, without);
    drawing.markup += '>';
    for (Element child : at.element) Write({at.file, child}, keep);
    drawing.markup.append("</").append(at.element.name()).append(">");
  }

  Drawing Finish() && {
    drawing.markup += "<defs>";
    // An id that cannot be found may yet turn up inside a definition that is brought in later.
    std::vector<Reference> missing;
    // BringIn may push to the back of the queue while it still uses the front, which a deque
    // allows: references to its elements survive. The entry is popped only afterwards. Circular
    // references end because a written id is not written again.
    for (; !wanted.empty(); wanted.pop_front()) {
      if (!BringIn(wanted.front())) missing.push_back(wanted.front());
    }
    // Second look at the ids that failed, now that the definitions are in: one of them may be
    // nested in a group that was brought in for another id.
    for (const auto& [id, user] : missing) {
      if (!defined.contains(id)) throw Problem(user.Where(), "unknown id '" + id + "'");
    }
    drawing.markup += "</defs>";
    return std::move(drawing);
  }

 private:
  struct Reference {
    std::string id;
    Located user;
  };

  // Tries the markup so far, then the definitions, then the props, so a definition whose id starts
  // with the prefix wins over a prop. Returns false when the id is none of these.
  bool BringIn(const Reference& reference) {
    if (defined.contains(reference.id)) return true;
    if (const auto definition = Find(reference.id)) {
      Write(*definition);
      return true;
    }
    if (!reference.id.starts_with(PropPrefix)) return false;
    // emplace keeps the first user of a prop, the place that an unknown name is reported at.
    drawing.props.emplace(reference.id.substr(PropPrefix.size()), reference.user);
    return true;
  }

  // A sprite's id is first of all a file name, so it hides no definition of the same name.
  std::optional<Located> Find(const std::string& id) const {
    // When a sprite is composed, its origin is an element below the root. Top-level elements of
    // the sheet then count as sprites and give way to shared definitions, while those nested
    // deeper, as in defs, still come first.
    const bool isSheet = drawing.origin.element != source.Root();
    std::optional<Located> otherSprite;
    for (Element own : source.WithId(id)) {
      if (!isSheet || own.parent() != source.Root()) return Located{&source, own};
      // The sprite never stands for its own id. A sprite "lamp" that uses "#lamp" gets the shared
      // lamp instead of containing itself.
      if (own != drawing.origin.element) otherSprite = {&source, own};
    }
    const auto definition = shared.Find(id);
    return definition ? definition : otherSprite;
  }

  void WriteAttributes(Located at, Names without) {
    for (auto attribute : at.element.attributes()) {
      const std::string_view name = attribute.name();
      // Skipping comes before the id is recorded, so an omitted id does not count as defined and
      // can still be looked up.
      if (std::ranges::find(without, name) != without.end()) continue;
      if (name == "id") defined.insert(attribute.value());
      drawing.markup.append(" ").append(name).append("=\"");
      WriteEscaped(attribute.value());
      drawing.markup += '"';
    }
    for (std::string& id : ReferencesOf(at.element)) wanted.push_back({std::move(id), at});
  }

  void WriteEscaped(std::string_view text) {
    for (char c : text) {
      if (c == '<' || c == '>' || c == '&' || c == '"') {
        // Numeric references hold in text and in attribute values alike: '<' becomes "&#60;".
        drawing.markup += fmt::format("&#{};", static_cast<int>(c));
      } else {
        drawing.markup += c;
      }
    }
  }

  const SvgFile& source;
  const SharedDefinitions& shared;
  Drawing drawing;
  std::set<std::string> defined;
  std::deque<Reference> wanted;
};

}  // namespace

Drawing ComposePicture(const SvgFile& file, const SharedDefinitions& shared, const Keep& keep) {
  Composer composer({&file, file.Root()}, shared);
  composer.OpenRoot(file.Root().attribute("viewBox").value());
  for (Element child : file.Root()) composer.Write({&file, child}, keep);
  return std::move(composer).Finish();
}

Drawing ComposeSprite(const SvgFile& sheet, Element sprite, const SharedDefinitions& shared) {
  Composer composer({&sheet, sprite}, shared);
  composer.OpenRoot("");
  // Style rules can reach a sprite by class or element name, with no reference to follow, so the
  // sheet's are copied whole. A sheet without defs yields an empty node and no styles.
  for (Element holder : {sheet.Root(), sheet.Root().child("defs")}) {
    for (Element style : holder.children("style")) composer.Write({&sheet, style});
  }
  // Dropping the id leaves its name free for a shared definition of the same name.
  composer.Write({&sheet, sprite}, {}, {"id"});
  return std::move(composer).Finish();
}

}  // namespace mirelune::bake
