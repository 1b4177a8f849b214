// Saved records: written whole and durably in the indented JSON form, and read back from files or
// from the content's JSON documents.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/files.h"
#include "engine/draw/content.h"
#include "foundation/records/json_record.h"

namespace mirelune {

class FileUtils {
 public:
  // A file or document that is there but cannot be understood.
  struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Replaces the file only once the new text is safely on disk; on failure the old file stands,
  // the reason is logged and the answer is false.
  template <class T>
  [[nodiscard]] static bool SaveJsonFile(const std::string& path, const T& record) {
    return WriteFileDurably(path, json_record::Write(record).ToIndentedString());
  }

  // None when there is no file at the path. Throws Unreadable for text that is not JSON.
  template <class T>
  static std::optional<T> LoadObjectToFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Unreadable("Cannot read " + path);
    return FromText<T>(*text, path);
  }

  // A JSON document of the content, such as "Config/colorGradation". Throws Unreadable when it
  // is missing or is not JSON.
  template <class T>
  static T LoadJsonFile(const std::string& contentPath) {
    const std::optional<std::string> text = Content::Current().ReadDocument(contentPath);
    if (!text) throw Unreadable("There is no document " + contentPath);
    return FromText<T>(*text, contentPath);
  }

 private:
  template <class T>
  static T FromText(const std::string& text, const std::string& where) {
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json) throw Unreadable(where + " is not JSON: " + error);
    T record{};
    json_record::Read(*json, record);
    return record;
  }
};

}  // namespace mirelune
