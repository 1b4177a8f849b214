/*
 * Loads the settings from a JSON file, answers typed reads and writes changes back. `values` is
 * the live state and `saved` the content last read or written, which Save compares.
 */
#include "engine/data/prefs.h"

#include "engine/data/files.h"

namespace mirelune {

Prefs::Prefs(std::string path) : file(std::move(path)) {
  if (!FileExists(file)) return;
  const auto stored = Json::Parse(ReadFile(file).value_or(""));
  if (stored && stored->IsObject()) {
    values = saved = *stored;
  } else {
    SetAside(file);
  }
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const Json& value = values[key];
  return value.IsNumber() ? value.AsInt() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const Json& value = values[key];
  return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const Json& value = values[key];
  return value.IsString() ? value.AsString() : std::string(fallback);
}

void Prefs::Save() {
  // A setting changed and then changed back compares equal and costs no write.
  if (values != saved && WriteFileDurably(file, values.ToString())) saved = values;
}

}  // namespace mirelune
