/*
 * Downloads files into local folders under names derived from their address or id, and loads
 * cached pictures as textures. Both managers follow the same path: work out the local name, answer
 * at once if that file exists, otherwise prune old files and fetch to a temporary name that is
 * renamed on success. A transfer is stepped by a per-frame task of its manager, which holds the
 * address, the local name and the callbacks meanwhile. Pictures are read and decoded by a worker
 * instead.
 */
#include "foundation/net/download_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/services.h"
#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/picture/codec.h"
#include "foundation/net/web_image_cache_manager.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;

// 64 MiB, the limit for one transfer of either manager.
constexpr std::size_t MaxMediaBytes = 64 << 20;
constexpr std::size_t MaxExtensionLetters = 8;
// A name, with the temporary ending, fits every common file system.
constexpr std::size_t MaxNameBytes = 255;
constexpr double TimeoutSeconds = 300;

bool IsWebUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// From the last "." of the URL's last path part; empty unless it is a short run of letters and
// digits, so that a URL cannot put odd characters into a file name.
std::string Extension(std::string_view url) {
  // Query and fragment go first, since they may hold dots and slashes of their own:
  // "a/b.tar.gz?v=1.2" ends up as ".gz".
  url = url.substr(0, url.find_first_of("?#"));
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
    url.remove_prefix(scheme + 3);
    // The host is cut off too; otherwise an address without a path would give its domain ending as
    // the extension.
    const std::size_t path = url.find('/');
    url.remove_prefix(path == std::string_view::npos ? url.size() : path);
  }
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
  const std::string_view last = url.substr(url.rfind('/') + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view letters = last.substr(dot + 1);
  const bool plain = !letters.empty() && letters.size() <= MaxExtensionLetters &&
                     std::ranges::all_of(letters, [](unsigned char c) { return std::isalnum(c); });
  return plain ? std::string(last.substr(dot)) : std::string();
}

// Base64 with "-" and "_" for the two letters that a file name cannot hold safely; an address
// too long for a file name is named by its MD5 instead.
std::string MediaName(const std::string& url) {
  std::string encoded = Base64Encode(url);
  std::ranges::replace(encoded, '+', '-');
  // A "/" left in the name would be read as a folder boundary.
  std::ranges::replace(encoded, '/', '_');
  const std::string extension = Extension(url);
  std::string name = DownloadManager::PREFIX + encoded + extension;
  // The temporary ending counts because the download is first written under the longer name.
  // Base64 makes 4 letters of 3 bytes, so an address of 192 bytes already takes 256 letters and
  // falls back to the digest.
  if (name.size() + std::string_view(DownloadManager::TMP).size() > MaxNameBytes) {
    name = DownloadManager::PREFIX + Md5Hex(url) + extension;
  }
  return name;
}

// A steady hash, the same in every run.
std::uint32_t HashCode(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // Unsigned arithmetic wraps by definition, so overflow is harmless here. The results become file
  // names on disk: changing either constant would leave files cached earlier unfound.
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

bool IsPlainId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

// Deletes the oldest files of `folder` whose names begin with `prefix` until `keep` remain.
void Prune(const std::string& folder, std::string_view prefix, std::size_t keep) {
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::error_code unreadable;
  // A folder that cannot be opened gives an empty range here, so nothing is deleted.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
    if (entry.path().filename().string().starts_with(prefix)) {
      // A file whose time cannot be read gets the smallest time value and is therefore among the
      // first to go.
      files.emplace_back(entry.last_write_time(unreadable), entry.path());
    }
  }
  if (files.size() <= keep) return;
  std::ranges::sort(files);
  // The early return above keeps the subtraction from wrapping. Pairs sort by time and then path,
  // so with 12 files and 10 to keep, entries 0 and 1, the oldest, are removed.
  for (std::size_t i = 0; i < files.size() - keep; ++i) fs::remove(files[i].second, unreadable);
}

// Steps one transfer to its file each frame, as a task of `owner`.
void Fetch(Object& owner, HttpTransfer& transfer, HttpRequest request,
           std::function<void(HttpResponse)> onDone) {
  // The task and the response callback share the outcome, so it lives as long as either holds it.
  // The transfer is held by reference and must live as long as the task, which is why callers pass
  // their own member.
  auto outcome = std::make_shared<std::optional<HttpResponse>>();
  auto pending = std::make_shared<HttpRequest>(std::move(request));
  Tasks::EachFrame(owner, [&transfer, outcome, pending, onDone = std::move(onDone)] {
    Http& http = PerRun<Http>();
    if (!pending->url.empty()) {
      transfer = http.Start(std::move(*pending),
                            [outcome](HttpResponse response) { *outcome = std::move(response); });
      // The empty address marks the request as started. It is cleared by hand because a moved-from
      // string has no promised content.
      pending->url.clear();
      return true;
    }
    if (!*outcome) http.Step();
    // Tested again because the step may just have brought the response; it is then handled in this
    // same frame.
    if (!*outcome) return true;
    onDone(**outcome);
    return false;
  });
}

// Moves a finished download to its name; false, with a log line, when that fails.
bool Settle(const std::string& temporary, const std::string& local) {
  std::error_code failed;
  // The final name appears only after a complete transfer, so the FileExists tests of the managers
  // do not take a partial download for a finished one.
  fs::rename(temporary, local, failed);
  if (failed) Log("The download could not be kept as {}: {}", local, failed.message());
  return !failed;
}

}  // namespace

// The promotion's media.

void DownloadManager::DownloadFile(const std::string& given,
                                   std::function<void(bool)> onCompleted) {
  if (given.empty()) return;
  url = given;
  localFile = GetLocalFile(url);
  onCompletedAction = std::move(onCompleted);
  if (FileExists(localFile)) {
    // The flag tells whether the file was fetched just now: false for one already there, true
    // after a download. A refused address or a failed transfer is only logged and does not run the
    // callback.
    Run(onCompletedAction, false);
    return;
  }
  if (!IsWebUrl(url)) {
    Log("Only http and https addresses are downloaded, not {}", url);
    return;
  }
  // Pruning comes before the new file arrives, so the folder may hold MAX_CACHE_NUM + 1
  // afterwards. Temporary files left behind share the prefix, so they are counted and pruned too.
  Prune(Engine::Current().platform.dataFolder, PREFIX, MAX_CACHE_NUM);
  const std::string temporary = localFile + TMP;
  Fetch(*this, transfer,
        {.url = url,
         .timeoutSeconds = TimeoutSeconds,
         .maxBytes = MaxMediaBytes,
         .saveTo = temporary},
        [this, temporary](const HttpResponse& response) {
          if (!response.Ok()) {
            Log("The download of {} failed: {}", url, response.error);
          } else if (Settle(temporary, localFile)) {
            Run(onCompletedAction, true);
          }
        });
}

std::string DownloadManager::GetLocalFile(const std::string& url) {
  return Engine::Current().platform.dataFolder + "/" + MediaName(url);
}

bool DownloadManager::IsFileExit(const std::string& url) { return FileExists(GetLocalFile(url)); }

void DownloadManager::RemoveLocalFile(const std::string& url) {
  if (url.empty()) return;
  const std::string file = GetLocalFile(url);
  std::error_code failed;
  // For a file that is not there, remove returns false without an error, so neither line is
  // logged.
  if (fs::remove(file, failed)) Log("The damaged download {} is removed", file);
  if (failed) Log("The damaged download {} could not be removed: {}", file, failed.message());
}

// Level resources.

std::string ResDownloadManager::persistentDataPath() {
  return Engine::Current().platform.dataFolder;
}

void ResDownloadManager::DownloadFile(const std::string& given,
                                      std::function<void(float)> onProgress,
                                      std::function<void(std::string)> onCompleted) {
  if (given.empty()) return;
  url = given;
  localFile = GetLocalFile(url);
  onProgressAction = std::move(onProgress);
  onCompletedAction = std::move(onCompleted);
  // A cached file is reported at once, inside this call and without any progress report.
  if (FileExists(localFile)) {
    Run(onCompletedAction, localFile);
    return;
  }
  if (!IsWebUrl(url)) {
    Log("Only http and https addresses are downloaded, not {}", url);
    return;
  }
  const std::string folder = WebImageCacheManager::CacheFolder();
  Prune(folder, PREFIX, MAX_CACHE_NUM);
  const std::string temporary = localFile + TMP;
  Fetch(*this, transfer,
        {.url = url,
         .timeoutSeconds = TimeoutSeconds,
         .maxBytes = MaxMediaBytes,
         .saveTo = temporary,
         .onProgress = Guard([this](float share) {
           // The share is reported as whole percent, rounded down: 0.567 becomes 56.
           const float percent = std::floor(share * 100);
           Log("Download progress:{}", percent);
           Run(onProgressAction, percent);
         })},
        [this, temporary](const HttpResponse& response) {
          if (!response.Ok()) {
            Log("{}", response.error);
          } else if (Settle(temporary, localFile)) {
            Run(onCompletedAction, localFile);
          }
        });
}

std::string ResDownloadManager::GetLocalFile(const std::string& url) {
  return WebImageCacheManager::CacheFolder() + "/" + PREFIX + std::to_string(HashCode(url)) +
         Extension(url);
}

std::string ResDownloadManager::GetLocalFile(const std::string& resourceId,
                                             const std::string& url) {
  // An id with other characters, such as "/" or ".", is hashed to digits, so it cannot change the
  // folder that the path points to.
  const std::string id = IsPlainId(resourceId) ? resourceId : std::to_string(HashCode(resourceId));
  return WebImageCacheManager::CacheFolder() + "/" + PREFIX + id + Extension(url);
}

std::string ResDownloadManager::GetLocalFileUrl(const std::string& resourceId,
                                                const std::string& url) {
  return fmt::format("file://{0}", GetLocalFile(resourceId, url));
}

bool ResDownloadManager::IsFileExit(const std::string& resourceId, const std::string& url) {
  return FileExists(GetLocalFile(resourceId, url));
}

void ResDownloadManager::LoadLocalImage(const std::string& path,
                                        std::function<void(std::shared_ptr<Texture>)> onCompleted) {
  // The prefix is added because LoadLocalPicture takes a file URL, the form that GetLocalFileUrl
  // gives.
  LoadLocalPicture(*this, "file://" + path, std::move(onCompleted));
}

void LoadLocalPicture(const Object& owner, const std::string& fileUrl,
                      std::function<void(std::shared_ptr<Texture>)> onLoaded) {
  const std::optional<std::string> file = WebImageCacheManager::CachedFileOf(fileUrl);
  if (!file) Log("Only the game's own cached files are read, not {}", fileUrl);
  // The worker is started even for a refused address, so the caller is answered with null by the
  // same route as for a file that cannot be read or decoded.
  Workers::Start(
      owner,
      [file] {
        const std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
        return bytes ? DecodePicture(*bytes) : std::nullopt;
      },
      [onLoaded = std::move(onLoaded)](std::optional<Bitmap> picture) {
        // The worker hands over a plain bitmap, and the texture is made from it only in this
        // completion step.
        Run(onLoaded, picture ? std::make_shared<Texture>(*std::move(picture)) : nullptr);
      });
}

}  // namespace mirelune
