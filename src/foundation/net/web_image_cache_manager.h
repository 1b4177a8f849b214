// The pictures loaded from URLs that the run keeps: the latest fifty of each kind in memory, and
// every downloaded picture's bytes on disk, named by the MD5 of its URL.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "foundation/singleton.h"

namespace mirelune {

template <class Picture>
struct WebImageCache {
  std::string Key;  // The URL.
  Picture Sprite;
};

class WebImageCacheManager : public Singleton<WebImageCacheManager> {
 public:
  static constexpr const char* CacheDirectory = "Download";
  static constexpr std::size_t MaxCacheCount = 50;

  std::shared_ptr<Texture> GetMemoryCacheTexture2D(const std::string& url) const;
  std::optional<Sprite> GetMemoryCacheSprite(const std::string& url) const;
  void CacheTexture2D(const std::string& url, std::shared_ptr<Texture> texture);
  void CacheSprite(const std::string& url, Sprite sprite);

  // "file://" and the disk-cache file's path when that file exists.
  std::optional<std::string> GetLocalCacheUrl(const std::string& url) const;
  void SaveToLocal(const std::string& url, const std::string& bytes) const;

  // The folder of the disk cache, made when first asked for.
  static std::string CacheFolder();
  static std::string LocalPath(const std::string& url);
  // The file that a "file://" URL names, when it is one of the game's own cached files (a
  // picture of this cache or a promotion's media file); none for any other place, so that a URL
  // from outside can read nothing else on the device.
  static std::optional<std::string> CachedFileOf(const std::string& fileUrl);

 private:
  std::deque<WebImageCache<std::shared_ptr<Texture>>> textureCaches;
  std::deque<WebImageCache<Sprite>> spriteCaches;
};

}  // namespace mirelune
