// Whole files, read and written so that a crash or a full disk never costs what was there.
// Paths are plain texts; a std::filesystem::path converts by itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelune {

bool FileExists(const std::string& path);

// None when the path is not a regular file that can be read to its end.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& path);

// Makes the missing folders, writes a temporary file, flushes it to disk and renames it.
// On failure the old file stands and the reason is logged.
bool WriteFileDurably(const std::string& path, std::string_view bytes);

// Keeps a file that could not be understood beside its place, as NAME.bad.
void SetAside(const std::string& path);

}  // namespace mirelune
