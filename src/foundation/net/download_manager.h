// Files fetched from URLs into the data folder: the promotion's media (`DownloadManager`, files
// named "vdad_") and level resources (`ResDownloadManager`, files named "lvr_" in "Download").
// Each object serves one download; its transfer ends with it. A download goes to a temporary
// file first, so that a file by the final name is always whole.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/http.h"

namespace mirelune {

class Bitmap;
class Texture;

// Decodes a picture that a "file://" URL names off the main thread and hands it over on it,
// unless `owner` is gone first. A file that is not one of the game's own cached files, or does
// not decode, gives none.
void LoadLocalPicture(const Object& owner, const std::string& fileUrl,
                      std::function<void(std::shared_ptr<Texture>)> onLoaded);

class DownloadManager : public Object {
 public:
  static constexpr const char* PREFIX = "vdad_";
  static constexpr const char* TMP = ".tmp";
  static constexpr std::size_t MAX_CACHE_NUM = 20;

  // Reports false at once when the file is there already, true once it has been downloaded, and
  // nothing when the download fails. Only http and https addresses are fetched.
  void DownloadFile(const std::string& url, std::function<void(bool)> onCompleted);

  // The file in the data folder. Its name is made of the URL alone and never leaves the folder.
  static std::string GetLocalFile(const std::string& url);
  static bool IsFileExit(const std::string& url);
  // For a kept file found damaged, so that the next download fetches it anew.
  static void RemoveLocalFile(const std::string& url);

  std::string url;
  std::string localFile;
  std::function<void(bool)> onCompletedAction;

 private:
  HttpTransfer transfer;
};

class ResDownloadManager : public Object {
 public:
  static constexpr const char* DOWNLOAD_DIR = "Download";
  static constexpr const char* PREFIX = "lvr_";
  static constexpr const char* TMP = ".tmp";
  static constexpr std::size_t MAX_CACHE_NUM = 500;

  // The app's data folder.
  static std::string persistentDataPath();

  // Reports the file's path at once when it is there, or once downloaded; the whole percentage
  // as it grows; nothing when the download fails.
  void DownloadFile(const std::string& url, std::function<void(float)> onProgress,
                    std::function<void(std::string)> onCompleted);

  static std::string GetLocalFile(const std::string& url);
  static std::string GetLocalFile(const std::string& resourceId, const std::string& url);
  static std::string GetLocalFileUrl(const std::string& resourceId, const std::string& url);
  static bool IsFileExit(const std::string& resourceId, const std::string& url);
  // Decodes a picture of the game's own cache off the main thread and hands it over on it; a
  // file that is elsewhere or does not decode gives none.
  void LoadLocalImage(const std::string& path,
                      std::function<void(std::shared_ptr<Texture>)> onCompleted);

  std::string url;
  std::string localFile;
  std::function<void(float)> onProgressAction;
  std::function<void(std::string)> onCompletedAction;

 private:
  HttpTransfer transfer;
};

}  // namespace mirelune
