/*
 * Parses an SVG source and refuses what would go wrong later, with the place in the text for the
 * author. The constructor walks the tree once, checking elements and indexing their ids. The free
 * functions walk a tree and list the ids that an element refers to, which is how a composer finds
 * what a drawing needs.
 */
#include "bake/svg/svg_file.h"

#include "bake/problem.h"

namespace mirelune::bake {
namespace {

void AddUrls(std::string_view text, std::vector<std::string>& ids) {
  constexpr std::string_view Opening = "url(#";
  // Cuts the text after each match and searches the remainder, so "url(#a) url(#b)" yields a and
  // b. Without a closing bracket, the rest of the text is taken as the id.
  for (size_t at = text.find(Opening); at != text.npos; at = text.find(Opening)) {
    text.remove_prefix(at + Opening.size());
    ids.emplace_back(text.substr(0, text.find(')')));
  }
}

}  // namespace

SvgFile::SvgFile(const Path& path) : name(path), text(ReadFile(path)) {
  // The space between two spans of a text is part of the text.
  const auto parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw Problem(PlaceInText(name, text, parsed.offset), parsed.description());
  if (!Is(Root(), "svg")) throw Problem(Where(Root()), "the root is not <svg>");

  ForEachElement(Root(), [&](Element element) {
    if (Is(element, "feDropShadow")) {
      throw Problem(Where(element), "feDropShadow is not drawn: use blur, offset and merge");
    }
    for (auto attribute : element.attributes()) {
      // pugixml accepts a repeated attribute, and looking one up by name returns the first. A
      // later one of the same name therefore differs from what the lookup finds.
      if (element.attribute(attribute.name()) != attribute) {
        throw Problem(Where(element), std::string(attribute.name()) + " is given twice");
      }
    }
    if (auto id = element.attribute("id")) ids.emplace(id.value(), element);
  });
}

std::string SvgFile::Where(Element element) const {
  // The offset counts from the start of the parsed buffer. load_buffer works on its own copy, so
  // text still holds the source unchanged and the offset fits it.
  return PlaceInText(name, text, element.offset_debug());
}

std::vector<Element> SvgFile::WithId(const std::string& id) const {
  std::vector<Element> found;
  for (auto [at, end] = ids.equal_range(id); at != end; ++at) found.push_back(at->second);
  return found;
}

void ForEachElement(Element element, const std::function<void(Element)>& visit) {
  // Text nodes are passed over. An element is visited before its children, in the order of the
  // document.
  if (element.type() != pugi::node_element) return;
  visit(element);
  for (Element child : element) ForEachElement(child, visit);
}

std::vector<std::string> ReferencesOf(Element element) {
  std::vector<std::string> ids;
  for (auto attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // The ending matches both href and xlink:href. A value without the leading '#' does not name
    // an id in the document and is left out.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
      ids.emplace_back(value.substr(1));
    }
    // Looks in every attribute, since url(#...) occurs in fill, filter and mask as well as in an
    // inline style.
    AddUrls(value, ids);
  }
  // A style sheet keeps its references in its text instead of in attributes.
  if (Is(element, "style")) AddUrls(element.text().get(), ids);
  return ids;
}

}  // namespace mirelune::bake
