// One picture transfer from a URL, and the views that wait for it. The bytes are decoded off the
// main thread; the views are told on it, in the order they joined.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/net/http.h"

namespace mirelune {

class Component;

// A view that shows a picture of one kind once it has been loaded.
template <class Picture>
class IWebImageLoading {
 public:
  virtual ~IWebImageLoading() = default;
  virtual void OnLoadComplete(Picture picture) = 0;
};

using IWebTexture2DLoading = IWebImageLoading<std::shared_ptr<Texture>>;
using IWebSpriteLoading = IWebImageLoading<Sprite>;

// A waiting view, which reads as gone once its component is destroyed.
template <class View>
struct WaitingView {
  View* view = nullptr;
  Ref<const Component> life;

  View* Get() const { return life ? view : nullptr; }
};

// Its tasks are its own, so that they end with it.
class WebImageDownloader : public Object {
 public:
  static constexpr const char* ErrorPrefix = "Error while Receiving: ";
  // The largest picture taken.
  static constexpr std::size_t MaxPictureBytes = 32 << 20;

  std::vector<WaitingView<IWebTexture2DLoading>> Texture2DLoadingCallbacks;
  std::vector<WaitingView<IWebSpriteLoading>> SpriteLoadingCallbacks;
  // Runs once the transfer has ended, whether or not it brought a picture.
  Action OnCompleteAction;

  // Starts the transfer. The views are told, the picture kept in memory and its bytes saved to
  // the disk cache (when `saveCache` holds), only when the bytes decode as a picture. Only http
  // and https are fetched, redirects included, and "file://" only from the game's own cache.
  // A cached file that `fetchedFrom` names the web address of is fetched from there anew when
  // it is damaged.
  void Download(const std::string& url, bool saveCache, std::string fetchedFrom = {});

  bool Has(const void* view) const;
  void Remove(const void* view);

 private:
  void Fetch();
  void FetchAnew();
  void Fail(const std::string& error);
  void Decode(std::string bytes, bool fromFile);
  void Deliver(Bitmap picture, std::string bytes);

  std::string url;
  std::string webUrl;
  bool saveCache = false;
  HttpTransfer transfer;
  std::optional<HttpResponse> outcome;
};

}  // namespace mirelune
