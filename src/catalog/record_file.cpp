/*
 * Builds paths in the data folder and moves whole JSON records between memory and disk; a file
 * that does not load is logged and set aside.
 */
#include "catalog/record_file.h"

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/engine.h"

namespace mirelune::record_file {

std::string InDataFolder(const std::string& name) {
  return Engine::Current().platform.dataFolder + name;
}

std::optional<Json> Load(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::string error = "it cannot be read";
  if (const std::optional<std::string> text = ReadFile(path)) {
    if (std::optional<Json> record = Json::Parse(*text, &error); record && record->IsObject()) {
      return record;
    }
    // A text that parses without an error but is no object, such as a list, gets this reason.
    if (error.empty()) error = "it holds no record";
  }
  Log("The record file {} is set aside, since {}", path, error);
  SetAside(path);
  return std::nullopt;
}

void Save(const std::string& path, const Json& record) {
  WriteFileDurably(path, record.ToIndentedString());
}

}  // namespace mirelune::record_file
