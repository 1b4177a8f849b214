// The catalogue's record files in the app's data folder: written whole at every save, read once
// when their keeper is made. A file that cannot be read as a record is set aside as NAME.bad, so
// that the keeper starts empty and the next save writes a good one.
#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace mirelune::record_file {

// The data folder's path followed by `name`, which begins with a slash.
std::string InDataFolder(const std::string& name);

// None when there is no file, or when it was set aside.
std::optional<Json> Load(const std::string& path);
void Save(const std::string& path, const Json& record);

}  // namespace mirelune::record_file
