// The full-screen picture offer after the game's very last level: one offer drawn, and its
// picture brought into the local file cache while that level is played.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/download_manager.h"
#include "host/promotion/transfer_flow_ad.h"

namespace mirelune {

class InHouseAdLargeImg {
 public:
  std::optional<AdContent> adContent;
  bool isLocalFileDownloaded = false;  // The picture is in the local file cache.
  bool isDownloadCurrently = false;    // It was downloaded in this run.
  std::vector<AdContent> randomedList;

  // True when an offer was drawn and its picture asked for; only during the game's last level.
  bool preload();
  bool IsLoaded() const { return isLocalFileDownloaded || isDownloadCurrently; }
  // "file://" and the picture's local file.
  std::string GetImageUrl() const;
  std::optional<AdContent> randomAdContent(const std::vector<AdContent>& adContents) {
    return RandomAdContent(adContents, randomedList);
  }

 private:
  std::unique_ptr<DownloadManager> download;
};

}  // namespace mirelune
