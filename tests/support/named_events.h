// The user-behaviour events that a run has sent to the host, as the desktop host keeps them in
// its analytics file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/files.h"
#include "engine/data/json.h"

namespace mirelune {

// Calls `visit` with each user-behaviour event in `file`, in the order sent.
inline void ForEachNamedEvent(const std::string& file,
                              const std::function<void(const Json&)>& visit) {
  const std::string text = ReadFile(file).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::optional<Json> event = Json::Parse(text.substr(start, end - start));
    if (event && (*event)["channel"].AsString() == "named_event") visit(*event);
    start = end + 1;
  }
}

// The names of the events in `file`, in the order sent.
inline std::vector<std::string> NamedEvents(const std::string& file) {
  std::vector<std::string> names;
  ForEachNamedEvent(file,
                    [&names](const Json& event) { names.push_back(event["name"].AsString()); });
  return names;
}

// The level that the last event called `name` in `file` carries, the first part of its
// "level@coins@hearts"; none when no such event was sent.
inline std::optional<int> LevelOfLast(const std::string& file, const std::string& name) {
  std::optional<int> level;
  ForEachNamedEvent(file, [&](const Json& event) {
    if (event["name"].AsString() == name) level = std::stoi(event["params"]["info"].AsString());
  });
  return level;
}

}  // namespace mirelune
