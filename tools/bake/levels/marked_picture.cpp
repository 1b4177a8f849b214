/*
 * Reads the numbered marks of a source once, then composes drawings by choosing which elements to
 * keep. An element can be taken away by a mark or added by it, and both sorts are filed under the
 * mark's number, so a swap is one mark with several elements. The constructor settles the marks
 * and references that the other methods rely on. Describe, OnlyAdds, StaysInPlace and Alone throw
 * for a number that has no mark.
 */
#include "bake/levels/marked_picture.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirelune::bake {
namespace {

constexpr const char* Adds = "data-with";

}  // namespace

MarkedPicture::MarkedPicture(const Path& source, Kind kind, const SharedDefinitions& shared)
    : file(source),
      shared(shared),
      noun(kind == Kind::Items ? "item" : "difference"),
      takes(kind == Kind::Items ? "data-item" : "data-without") {
  const Element root = file.Root();
  if (root.attribute("width").as_int() != PictureWidth ||
      root.attribute("height").as_int() != PictureHeight) {
    throw Problem(file.Where(root),
                  fmt::format("a level picture is {} x {}", PictureWidth, PictureHeight));
  }
  ForEachElement(root, [&](Element element) {
    ReadMark(element, takes);
    ReadMark(element, Adds);
    for (std::string& id : ReferencesOf(element)) referredTo.insert(std::move(id));
  });
  // The numbers come sorted, so the first mismatch shows the gap: 1, 2, 4 fails at 4 with the
  // message that there is no 3.
  for (int expected = 1; int number : Numbers()) {
    if (number != expected) {
      throw Problem(Describe(number), fmt::format("there is no {} {}", noun, expected));
    }
    ++expected;
  }
}

void MarkedPicture::ReadMark(Element element, const char* attribute) {
  const auto mark = element.attribute(attribute);
  if (!mark) return;
  // Comparing the text with the number written back refuses values such as 03 or "3 4", which
  // as_int would read as 3.
  if (mark.as_int() < 1 || std::to_string(mark.as_int()) != mark.value()) {
    throw Problem(file.Where(element), fmt::format("{} takes one number, from 1", attribute));
  }
  marks[mark.as_int()].push_back(element);
}

std::set<int> MarkedPicture::Numbers() const {
  std::set<int> numbers;
  for (const auto& mark : marks) numbers.insert(mark.first);
  return numbers;
}

std::string MarkedPicture::Describe(int number) const {
  return fmt::format("{}: {} {}", file.Where(marks.at(number).front()), noun, number);
}

bool MarkedPicture::OnlyAdds(int number) const {
  return std::ranges::none_of(marks.at(number), [&](Element element) {
    return element.attribute(takes).as_int() == number;
  });
}

// Climbs from each element of the mark to the root. One ancestor that is no plain group, or that
// something refers to, is enough for false, as the change may then appear elsewhere in the
// picture.
bool MarkedPicture::StaysInPlace(int number) const {
  for (Element element : marks.at(number)) {
    for (Element above = element.parent(); above != file.Root(); above = above.parent()) {
      if (!Is(above, "g") && !Is(above, "svg")) return false;
      if (referredTo.contains(above.attribute("id").value())) return false;
    }
  }
  return true;
}

Drawing MarkedPicture::Everything() const { return ComposePicture(file, shared); }

// For the set {2}, what mark 2 takes is dropped and what it adds is kept, while additions of other
// marks are left out. Unmarked elements read as 0, which is no valid mark, and stay. An empty set
// gives the picture before any change.
Drawing MarkedPicture::Applying(const std::set<int>& numbers) const {
  return ComposePicture(file, shared, [&](Element element) {
    if (numbers.contains(element.attribute(takes).as_int())) return false;
    return !element.attribute(Adds) || numbers.contains(element.attribute(Adds).as_int());
  });
}

// Keeps the marked elements with all that is inside them, and their ancestors, so that group
// transforms still apply. Style elements are kept too, or the mark could be drawn in other
// colours.
Drawing MarkedPicture::Alone(int number) const {
  std::set<Element> kept;
  const auto keepWithSurroundings = [&](Element element) {
    ForEachElement(element, [&](Element inside) { kept.insert(inside); });
    for (Element above = element; above; above = above.parent()) kept.insert(above);
  };
  std::ranges::for_each(marks.at(number), keepWithSurroundings);
  ForEachElement(file.Root(), [&](Element element) {
    if (Is(element, "style")) keepWithSurroundings(element);
  });
  return ComposePicture(file, shared, [&](Element element) { return kept.contains(element); });
}

}  // namespace mirelune::bake
