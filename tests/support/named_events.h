// The user-behaviour events that a run has sent to the host, as the desktop host keeps them in
// its analytics file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/files.h"
#include "engine/data/json.h"

namespace mirelune {

// The names of the events in `file`, in the order sent.
inline std::vector<std::string> NamedEvents(const std::string& file) {
  std::vector<std::string> names;
  const std::string text = ReadFile(file).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::optional<Json> event = Json::Parse(text.substr(start, end - start));
    if (event && (*event)["channel"].AsString() == "named_event") {
      names.push_back((*event)["name"].AsString());
    }
    start = end + 1;
  }
  return names;
}

}  // namespace mirelune
