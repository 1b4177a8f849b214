// The settings store: a flat map of numbers and texts, in memory until it is saved.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace mirelune {

class Prefs {
 public:
  // Reads the file; one that cannot be understood is set aside and the store starts empty.
  explicit Prefs(std::string file);

  bool HasKey(std::string_view key) const { return values.Has(key); }

  // The fallback answers for an absent key, for a text read as a number, and the other way round.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { values.Set(key, value); }
  void SetFloat(std::string_view key, float value) { values.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { values.Set(key, value); }
  void DeleteKey(std::string_view key) { values.Remove(key); }
  void DeleteAll() { values = Json::Object(); }

  // Writes only when the store differs from the file, so a failed save is tried again by the next.
  void Save();

  Json ToJson() const { return values; }

 private:
  std::string file;
  Json values = Json::Object();
  Json saved = Json::Object();
};

}  // namespace mirelune
