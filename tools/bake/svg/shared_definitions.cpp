/*
 * Loads the SVG files under a folder and indexes by id the direct children of their top-level
 * defs. A file that cannot be read as a source becomes a Problem, and loading goes on.
 */
#include "bake/svg/shared_definitions.h"

namespace mirelune::bake {

SharedDefinitions::SharedDefinitions(const Path& folder, Problems& problems) {
  for (const Path& path : FilesUnder(folder, ".svg")) {
    try {
      // The index holds pointers to these files, which a list never moves as it grows. When the
      // constructor throws, no entry is added.
      const SvgFile& file = files.emplace_back(path);
      for (Element defs : file.Root().children("defs")) {
        for (Element element : defs) {
          if (auto id = element.attribute("id")) {
            // Duplicates are kept, so that Find can report them.
            definitions.emplace(id.value(), Located{&file, element});
          }
        }
      }
    } catch (const Problem& problem) {
      problems.push_back(problem);
    }
  }
}

std::optional<Located> SharedDefinitions::Find(const std::string& id) const {
  const auto [first, end] = definitions.equal_range(id);
  if (first == end) return std::nullopt;
  // A doubled id is an error only once something asks for it. Equal keys keep their order of
  // insertion, so the message stands at the later definition and names the earlier.
  if (const auto second = std::next(first); second != end) {
    throw Problem(second->second.Where(), "'" + id + "' is also at " + first->second.Where());
  }
  return first->second;
}

}  // namespace mirelune::bake
