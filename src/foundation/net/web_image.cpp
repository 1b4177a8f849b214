/*
 * Puts the picture of a URL on a node, through an Image or a RawImage. Both views take the same
 * steps: end the wait for the earlier URL, look in the memory cache, then clear the view and hand
 * the loader the cached file or, without one, the web address. The picture arrives through
 * OnLoadComplete either way. A destroyed view also leaves the loader's waiting list.
 */
#include "foundation/net/web_image.h"

#include "engine/data/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "foundation/net/web_image_cache_manager.h"
#include "foundation/net/web_image_download_manager.h"

namespace mirelune {
namespace {

// Keeps the view's width and gives it the picture's proportions.
void FitWidth(Node& node, Vec2 picture) {
  // A width of 0 would be a division by zero. For a node 200 wide and a picture of 400 by 300, the
  // height becomes 200 * 300 / 400 = 150.
  if (picture.x <= 0) return;
  node.Sized({node.Width(), node.Width() * picture.y / picture.x});
}

// Shows the URL's picture from memory, or starts loading it from the disk cache or the web.
template <class View, class FromMemory>
void Load(View& view, const std::string& given, FromMemory fromMemory) {
  // A repeated URL does nothing, even after a failed load; another URL has to be set in between to
  // try it again.
  if (given == view.url) return;
  view.url = given;
  WebImageDownloadManager* loader = WebImageDownloadManager::Instance();
  // Must come before the new load, or the earlier picture could arrive late and replace the new
  // one.
  if (loader) loader->ClearDownloadingIfExists(view);
  if (given.empty()) {
    view.OnLoadComplete({});
    return;
  }
  if (fromMemory(WebImageCacheManager::Instance())) return;
  view.OnLoadComplete({});
  if (!loader) {
    Log("No picture loader runs, so {} is not shown", given);
    return;
  }
  if (const auto local = WebImageCacheManager::Instance().GetLocalCacheUrl(given)) {
    // These bytes are on disk already, so they are not saved again.
    loader->DownLoadFile(*local, view, false, given);
  } else {
    loader->DownLoadFile(given, view, true);
  }
}

}  // namespace

void WebImage::SetWebSprite(const std::string& given) {
  Load(*this, given, [this, &given](const WebImageCacheManager& cache) {
    const auto found = cache.GetMemoryCacheSprite(given);
    if (found) OnLoadComplete(*found);
    return found.has_value();
  });
}

void WebImage::OnLoadComplete(Sprite sprite) {
  // Read before the sprite is moved away.
  const Vec2 size = sprite.region.Size();
  Image& shown = Shown();
  shown.sprite = std::move(sprite);
  // Without a sprite the image would be a block of its colour.
  shown.SetEnabled(static_cast<bool>(shown.sprite));
  if (shown.sprite && aspectFitWidth) FitWidth(Owner(), size);
}

void WebImage::OnDestroy() {
  if (WebImageDownloadManager* loader = WebImageDownloadManager::Instance()) {
    loader->ClearDownloadingIfExists(*this);
  }
}

Image& WebImage::Shown() { return Owner().GetOrAdd<Image>(); }

void WebRawImage::SetWebSprite(const std::string& given) {
  Load(*this, given, [this, &given](const WebImageCacheManager& cache) {
    std::shared_ptr<Texture> found = cache.GetMemoryCacheTexture2D(given);
    if (!found) return false;
    OnLoadComplete(std::move(found));
    return true;
  });
}

void WebRawImage::OnLoadComplete(std::shared_ptr<Texture> texture) {
  const Vec2 size = texture ? texture->Size() : Vec2();
  Shown().texture = std::move(texture);
  if (Shown().texture && aspectFitWidth) FitWidth(Owner(), size);
}

void WebRawImage::OnDestroy() {
  if (WebImageDownloadManager* loader = WebImageDownloadManager::Instance()) {
    loader->ClearDownloadingIfExists(*this);
  }
}

RawImage& WebRawImage::Shown() { return Owner().GetOrAdd<RawImage>(); }

}  // namespace mirelune
