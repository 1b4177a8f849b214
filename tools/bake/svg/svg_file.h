// A parsed SVG source that can say on which line each of its elements stands.
#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/files.h"

namespace mirelune::bake {

using Element = pugi::xml_node;

class SvgFile {
 public:
  explicit SvgFile(const Path& path);  // throws a Problem for broken XML

  const std::string& Name() const { return name; }
  Element Root() const { return document.document_element(); }
  std::string Where(Element element) const;

  // The elements with that id, in document order.
  std::vector<Element> WithId(const std::string& id) const;

 private:
  std::string name;
  std::string text;
  pugi::xml_document document;
  std::multimap<std::string, Element> ids;
};

// An element, and the file to blame for it.
struct Located {
  const SvgFile* file = nullptr;
  Element element;

  std::string Where() const { return file->Where(element); }
};

// Visits the element and every element inside it, in document order.
void ForEachElement(Element element, const std::function<void(Element)>& visit);

// The ids that the element itself names, by `href="#id"` or `url(#id)`.
std::vector<std::string> ReferencesOf(Element element);

inline bool Is(Element element, std::string_view tag) { return element.name() == tag; }

}  // namespace mirelune::bake
