// Keeps server reply texts in files of the data folder, each until its expiry time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirelune {

class SimpleCache {
 public:
  static constexpr int DEFAULT_CACHE_TIME = 2592000;
  static constexpr const char* DIR = "HttpCache";
  static constexpr const char* CACHE_FILE_DIC = "dic";
  static constexpr std::size_t MAX_CACHE_FILE = 1000;

  // Reads the index of the run's data folder; an index that cannot be read starts empty.
  SimpleCache();

  static SimpleCache& Instance();

  // None when the entry is absent, expired or its file is gone.
  std::optional<std::string> ReadCache(const std::string& key) const;
  // When the entry runs out, expired or not; none when it is absent.
  std::optional<std::int64_t> ExpiryOf(const std::string& key) const;
  void SaveCache(const std::string& key, const std::string& text) {
    SaveCache(key, text, DEFAULT_CACHE_TIME);
  }
  void SaveCache(const std::string& key, const std::string& text, int seconds);

  // Key and expiry time in unix seconds, in the order added.
  std::vector<std::pair<std::string, std::int64_t>> cacheFileDic;

 private:
  std::string FileOf(const std::string& key) const;
  void Evict();

  std::string folder;
};

}  // namespace mirelune
