#include "foundation/net/web_image_cache_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/files.h"
#include "engine/engine.h"
#include "foundation/graphic_util.h"

namespace mirelune {
namespace {

constexpr std::string_view FileScheme = "file://";
// The promotion's media files, which lie in the data folder itself.
constexpr std::string_view MediaPrefix = "vdad_";

template <class Queue, class Picture>
void Append(Queue& queue, const std::string& url, Picture picture) {
  // The entry goes out by age, not by last use: with 50 held, the 51st joins at the back and the
  // front one is dropped. A URL added twice takes two places, and Oldest finds the earlier.
  queue.push_back({url, std::move(picture)});
  if (queue.size() > WebImageCacheManager::MaxCacheCount) queue.pop_front();
}

template <class Queue>
auto Oldest(const Queue& queue, const std::string& url) {
  return std::ranges::find_if(queue, [&](const auto& entry) { return entry.Key == url; });
}

}  // namespace

std::shared_ptr<Texture> WebImageCacheManager::GetMemoryCacheTexture2D(
    const std::string& url) const {
  const auto found = Oldest(textureCaches, url);
  return found == textureCaches.end() ? nullptr : found->Sprite;
}

std::optional<Sprite> WebImageCacheManager::GetMemoryCacheSprite(const std::string& url) const {
  const auto found = Oldest(spriteCaches, url);
  if (found == spriteCaches.end()) return std::nullopt;
  return found->Sprite;
}

void WebImageCacheManager::CacheTexture2D(const std::string& url,
                                          std::shared_ptr<Texture> texture) {
  Append(textureCaches, url, std::move(texture));
}

void WebImageCacheManager::CacheSprite(const std::string& url, Sprite sprite) {
  Append(spriteCaches, url, std::move(sprite));
}

std::optional<std::string> WebImageCacheManager::GetLocalCacheUrl(const std::string& url) const {
  const std::string path = LocalPath(url);
  // Only the file's existence is checked; whether it holds a picture shows when it is decoded.
  if (!FileExists(path)) return std::nullopt;
  return std::string(FileScheme) + path;
}

void WebImageCacheManager::SaveToLocal(const std::string& url, const std::string& bytes) const {
  WriteFileDurably(LocalPath(url), bytes);
}

std::string WebImageCacheManager::CacheFolder() {
  std::string folder = Engine::Current().platform.dataFolder + "/" + CacheDirectory;
  // With an error code the call does not throw on failure, and the path is returned either way.
  std::error_code logged;
  std::filesystem::create_directories(folder, logged);
  return folder;
}

std::string WebImageCacheManager::LocalPath(const std::string& url) {
  return CacheFolder() + "/" + GraphicUtil::Md5Sum(url);
}

std::optional<std::string> WebImageCacheManager::CachedFileOf(const std::string& fileUrl) {
  if (!fileUrl.starts_with(FileScheme)) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code unreadable;
  // Both sides are made canonical before they are compared, so that ".." and symbolic links cannot
  // hide the real place: "Download/../x" has the data folder as its parent, not the cache folder.
  const fs::path file = fs::weakly_canonical(fileUrl.substr(FileScheme.size()), unreadable);
  const fs::path pictures = fs::weakly_canonical(CacheFolder(), unreadable);
  const fs::path data = fs::weakly_canonical(Engine::Current().platform.dataFolder, unreadable);
  // The parent must match exactly, so a file in a subfolder of either place is refused.
  const bool ours =
      file.parent_path() == pictures ||
      (file.parent_path() == data && file.filename().string().starts_with(MediaPrefix));
  if (unreadable || !ours || !fs::is_regular_file(file, unreadable)) return std::nullopt;
  return file.string();
}

}  // namespace mirelune
