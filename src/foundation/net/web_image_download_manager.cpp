/*
 * Keeps one downloader for each URL in flight, so that views asking for the same URL wait on one
 * transfer. The first view creates the entry, later ones only join its list, and the downloader's
 * completion removes it.
 */
#include "foundation/net/web_image_download_manager.h"

namespace mirelune {

void WebImageDownloadManager::Join(const std::string& url, bool saveCache,
                                   const std::string& fetchedFrom,
                                   const std::function<void(WebImageDownloader&)>& addView) {
  if (const auto running = downloaders.find(url); running != downloaders.end()) {
    addView(*running->second);
    return;
  }
  auto made = std::make_unique<WebImageDownloader>();
  WebImageDownloader& downloader = *made;
  addView(downloader);
  downloaders.emplace(url, std::move(made));
  // Erasing the entry destroys the downloader, so the downloader must not use its members once
  // this action has run.
  downloader.OnCompleteAction = [this, url] { downloaders.erase(url); };
  downloader.Download(url, saveCache, fetchedFrom);
}

void WebImageDownloadManager::ClearDownloadingIfExists(const IWebTexture2DLoading& view) {
  Clear(&view);
}

void WebImageDownloadManager::ClearDownloadingIfExists(const IWebSpriteLoading& view) {
  Clear(&view);
}

void WebImageDownloadManager::Clear(const void* view) {
  for (auto& [url, downloader] : downloaders) {
    if (downloader->Has(view)) {
      downloader->Remove(view);
      // Load ends a view's old wait before starting another, so the first match is enough.
      return;
    }
  }
}

}  // namespace mirelune
