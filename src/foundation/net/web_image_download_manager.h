// The run's picture loader: one transfer for each URL in flight, shared by every view that asks
// for it meanwhile. It lives on one of the run's persistent objects, and its transfers end with it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "foundation/net/web_image_downloader.h"
#include "foundation/singleton.h"

namespace mirelune {

class WebImageDownloadManager : public ComponentSingleton<WebImageDownloadManager> {
 public:
  // `view` is also a component, whose end ends its wait. `fetchedFrom` is the web address of a
  // cached file, which is asked for anew when the file is damaged.
  template <class View>
  void DownLoadFile(const std::string& url, View& view, bool saveCache,
                    const std::string& fetchedFrom = {}) {
    Join(url, saveCache, fetchedFrom, [&view](WebImageDownloader& downloader) {
      if constexpr (std::is_base_of_v<IWebTexture2DLoading, View>) {
        downloader.Texture2DLoadingCallbacks.push_back({&view, view});
      } else {
        downloader.SpriteLoadingCallbacks.push_back({&view, view});
      }
    });
  }
  void ClearDownloadingIfExists(const IWebTexture2DLoading& view);
  void ClearDownloadingIfExists(const IWebSpriteLoading& view);

  // Whether a transfer for the URL is under way.
  bool IsDownloading(const std::string& url) const { return downloaders.contains(url); }

 protected:
  void OnDestroy() override { downloaders.clear(); }

 private:
  void Join(const std::string& url, bool saveCache, const std::string& fetchedFrom,
            const std::function<void(WebImageDownloader&)>& addView);
  void Clear(const void* view);

  std::map<std::string, std::unique_ptr<WebImageDownloader>> downloaders;
};

}  // namespace mirelune
