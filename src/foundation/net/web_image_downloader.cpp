/*
 * Brings one picture from the web or a cached file to the views waiting for it. Download picks the
 * source: a web address goes through Fetch and then Decode, a cached file straight to Decode.
 * Decode works on a worker and ends in Deliver, in Fail or, for a damaged cached file, in
 * FetchAnew, which returns to Fetch. Deliver and Fail run OnCompleteAction, which can destroy this
 * object, so neither uses its members after that.
 */
#include "foundation/net/web_image_downloader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/services.h"
#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/picture/codec.h"
#include "engine/scene/component.h"
#include "foundation/net/web_image_cache_manager.h"

namespace mirelune {
namespace {

constexpr double TimeoutSeconds = 60;

bool IsWebUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void WebImageDownloader::Download(const std::string& given, bool save, std::string fetchedFrom) {
  url = given;
  saveCache = save;
  webUrl = std::move(fetchedFrom);
  if (url.starts_with("file://")) {
    const std::optional<std::string> file = WebImageCacheManager::CachedFileOf(url);
    if (!file) {
      // Fail is left to a task because its completion erases this downloader from the manager,
      // whose Join is still calling Download. Returning false ends the task.
      Tasks::EachFrame(*this, [this] {
        Fail("only the game's own cached files can be read");
        return false;
      });
      return;
    }
    // Read beside the decoding, off the main thread.
    Decode(*file, true);
    return;
  }
  if (!IsWebUrl(url)) {
    Tasks::EachFrame(*this, [this] {
      Fail("only http and https addresses are fetched");
      return false;
    });
    return;
  }
  Fetch();
}

void WebImageDownloader::Fetch() {
  Tasks::EachFrame(*this, [this] {
    Http& http = PerRun<Http>();
    // The first pass starts the transfer and later ones step it. `outcome` is tested too, since a
    // finished transfer no longer runs and would otherwise be started again.
    if (!transfer.Running() && !outcome) {
      transfer =
          http.Start({.url = url, .timeoutSeconds = TimeoutSeconds, .maxBytes = MaxPictureBytes},
                     [this](HttpResponse response) { outcome = std::move(response); });
      return true;
    }
    // The step may bring the response, so `outcome` is tested again in the same pass.
    if (!outcome) http.Step();
    if (!outcome) return true;
    HttpResponse response = *std::move(outcome);
    if (!response.Ok()) {
      Fail(response.error);
    } else {
      Decode(std::move(response.body), false);
    }
    return false;
  });
}

// `source` is a path when `fromFile` holds and the encoded bytes otherwise. The first function
// runs on the worker and therefore captures no `this`; the second gets its result and may use the
// members.
void WebImageDownloader::Decode(std::string source, bool fromFile) {
  struct Decoded {
    std::optional<Bitmap> picture;
    std::string bytes;
  };
  Workers::Start(
      *this,
      [source = std::move(source), fromFile] {
        Decoded decoded;
        if (fromFile) {
          decoded.bytes = ReadFile(source).value_or("");
        } else {
          decoded.bytes = source;
        }
        decoded.picture = DecodePicture(decoded.bytes);
        return decoded;
      },
      [this, fromFile](Decoded decoded) {
        // Only a cached file gets a second try. A web reply that does not decode fails at once, so
        // a bad address cannot loop.
        if (!decoded.picture && fromFile && IsWebUrl(webUrl)) {
          FetchAnew();
        } else if (!decoded.picture) {
          Fail("the reply is not a picture");
        } else {
          Deliver(*std::move(decoded.picture), std::move(decoded.bytes));
        }
      });
}

// A damaged cache file would be read again at every request: it goes, and the waiting views get
// the picture from the web, which fills the cache again.
void WebImageDownloader::FetchAnew() {
  Log("{}the cached file of {} is no picture; it is fetched anew", ErrorPrefix, webUrl);
  if (const std::optional<std::string> file = WebImageCacheManager::CachedFileOf(url)) {
    std::error_code kept;
    std::filesystem::remove(*file, kept);
  }
  // From here on the web address is this downloader's URL, so Deliver stores the picture under it.
  // Saving is turned on because the request for a cached file came with it off.
  url = std::exchange(webUrl, {});
  saveCache = true;
  Fetch();
}

void WebImageDownloader::Fail(const std::string& error) {
  Log("{}{}", ErrorPrefix, error);
  // The URL is let go, so that a later view may try it again.
  if (const Action done = std::move(OnCompleteAction)) done();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it outlives this downloader
void WebImageDownloader::Deliver(Bitmap picture, std::string bytes) {
  const auto texture = std::make_shared<Texture>(std::move(picture));
  // Walks a copy, as a view's reaction may call Remove and change the list. Get gives null for a
  // view whose component is gone.
  for (const auto& waiting : std::vector(Texture2DLoadingCallbacks)) {
    if (IWebTexture2DLoading* view = waiting.Get()) view->OnLoadComplete(texture);
  }
  if (!SpriteLoadingCallbacks.empty()) {
    Sprite sprite;
    sprite.texture = texture;
    // The region starts at the origin and spans the whole texture.
    sprite.region = {{}, texture->Size()};
    for (const auto& waiting : std::vector(SpriteLoadingCallbacks)) {
      if (IWebSpriteLoading* view = waiting.Get()) view->OnLoadComplete(sprite);
    }
  }
  // The completion ends this downloader, so what comes after it uses copies.
  const std::string fetched = url;
  const bool save = saveCache;
  // The action is moved out first, so that it outlives the member it came from.
  if (const Action done = std::move(OnCompleteAction)) done();

  WebImageCacheManager& cache = WebImageCacheManager::Instance();
  cache.CacheTexture2D(fetched, texture);
  // Bytes that came from a cached file are not written back.
  if (save && !fetched.starts_with("file://")) cache.SaveToLocal(fetched, bytes);
}

bool WebImageDownloader::Has(const void* view) const {
  const auto is = [view](const auto& waiting) { return waiting.view == view; };
  return std::ranges::any_of(Texture2DLoadingCallbacks, is) ||
         std::ranges::any_of(SpriteLoadingCallbacks, is);
}

void WebImageDownloader::Remove(const void* view) {
  const auto is = [view](const auto& waiting) { return waiting.view == view; };
  std::erase_if(Texture2DLoadingCallbacks, is);
  std::erase_if(SpriteLoadingCallbacks, is);
}

}  // namespace mirelune
