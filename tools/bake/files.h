// Whole-file reading and writing, and fingerprints of what was read.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mirelune::bake {

using Path = std::filesystem::path;

// Both throw a Problem on failure. Writing makes the folders it needs.
std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view bytes);

// Every file at any depth with that extension, sorted; none when the folder is missing.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension);

// "name:line" for a byte offset into a file's text.
std::string PlaceInText(const std::string& name, std::string_view text, size_t offset);

std::string Fingerprint(std::initializer_list<std::string_view> parts);

}  // namespace mirelune::bake
