/*
 * Stores each reply text in a file of its own and keeps the expiry times in a separate binary
 * index, loaded once on construction. A read consults the index first and opens the reply file if
 * the entry is still valid; a save updates the list in memory, then writes the reply and the whole
 * index back.
 */
#include "foundation/net/simple_cache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/services.h"
#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/engine.h"
#include "foundation/time/time_util.h"

namespace mirelune {

SimpleCache::SimpleCache()
    : folder(Engine::Current().platform.dataFolder + "/" + std::string(DIR)) {
  const std::string index = folder + "/" + CACHE_FILE_DIC;
  // No index yet is the normal state of a new data folder, so nothing is logged.
  if (!FileExists(index)) return;
  const std::optional<std::string> bytes = ReadFile(index);
  std::string error = "unreadable";
  const std::optional<Json> tree = bytes ? Json::FromBinary(*bytes, &error) : std::nullopt;
  if (!tree || !tree->IsObject()) {
    Log("The reply cache starts empty: its index could not be read ({})", error);
    // Moved out of the way, so that the next save can write a new index under this name.
    SetAside(index);
    return;
  }
  for (const auto& [key, expiry] : (*tree)["caches"].Members()) {
    cacheFileDic.emplace_back(key, expiry.AsInt64());
  }
}

SimpleCache& SimpleCache::Instance() { return PerRun<SimpleCache>(); }

std::string SimpleCache::FileOf(const std::string& key) const {
  return folder + "/" + Base64Encode(key);
}

std::optional<std::int64_t> SimpleCache::ExpiryOf(const std::string& key) const {
  const auto entry = std::find_if(cacheFileDic.begin(), cacheFileDic.end(),
                                  [&](const auto& held) { return held.first == key; });
  if (entry == cacheFileDic.end()) return std::nullopt;
  return entry->second;
}

std::optional<std::string> SimpleCache::ReadCache(const std::string& key) const {
  const std::optional<std::int64_t> expiry = ExpiryOf(key);
  // An entry is still served in the second it expires: with expiry 100 it is read at time 100 and
  // refused at 101.
  if (!expiry || *expiry < TimeUtil::GetCurrentUnixTimeStamp()) {
    Log("Cache is expired or not exit!");
    return std::nullopt;
  }
  // The text comes back with the line break that SaveCache adds at its end.
  std::optional<std::string> text = ReadFile(FileOf(key));
  if (text) Log("{}", *text);
  return text;
}

// Drops at most one entry per call, the one that expires soonest, which need not be the one saved
// first.
void SimpleCache::Evict() {
  if (cacheFileDic.size() <= MAX_CACHE_FILE) return;
  // min_element keeps the first of equal times.
  const auto oldest =
      std::min_element(cacheFileDic.begin(), cacheFileDic.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  // A reply file that is already gone must not keep its entry in the index.
  std::error_code ignored;
  std::filesystem::remove(FileOf(oldest->first), ignored);
  cacheFileDic.erase(oldest);
}

void SimpleCache::SaveCache(const std::string& key, const std::string& text, int seconds) {
  Evict();
  // Removing the old entry first keeps each key unique and moves a saved key to the end of the
  // list.
  std::erase_if(cacheFileDic, [&](const auto& held) { return held.first == key; });
  // Added in 64 bits, so a long lifetime cannot overflow an int: time 2000000000 plus 2592000
  // seconds is 2002592000, and larger sums fit too.
  cacheFileDic.emplace_back(key, std::int64_t{TimeUtil::GetCurrentUnixTimeStamp()} + seconds);
  // The reply is written before the index, so the index on disk does not name a new reply before
  // its file has been written.
  WriteFileDurably(FileOf(key), text + "\n");
  Json caches = Json::Object();
  for (const auto& [held, expiry] : cacheFileDic) caches.Set(held, Json(expiry));
  WriteFileDurably(folder + "/" + CACHE_FILE_DIC, Json::Object({{"caches", caches}}).ToBinary());
}

}  // namespace mirelune
