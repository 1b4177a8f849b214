/*
 * Turns picture bytes into textures by two routes. A record's picture is looked up by URL in the
 * dictionary and, if it is not there, downloaded, decoded through Workers and put into both the
 * dictionary and the record's slot. A local file is read and decoded inside a frame task and goes
 * straight to the view.
 */
#include "community/levels/load_asset_manager.h"

#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/picture/codec.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "foundation/net/http_client.h"

namespace mirelune {
namespace {

struct Decoded {
  std::optional<Bitmap> bitmap;
  std::string error;
};

// The error text travels with the bitmap because the worker step returns a single value, and the
// log line is written only in the step after it.
Decoded Decode(const std::string& bytes) {
  Decoded decoded;
  decoded.bitmap = DecodePicture(bytes, &decoded.error);
  return decoded;
}

}  // namespace

void LoadAssetManager::RequestPicAsset(const std::shared_ptr<LevelResConfig>& config,
                                       Component& owner, int index, Action onCompleted,
                                       Action onError) {
  const std::vector<std::string>& pictures = config->Pictures;
  // With two pictures, index 2 or -1 gives an empty URL and so takes the same failure path as a
  // blank entry.
  const std::string url =
      index >= 0 && static_cast<std::size_t>(index) < pictures.size() ? pictures[index] : "";
  if (url.empty()) {
    Log("Level {} has no picture {}", config->LevelId, index);
    Run(onError);
    return;
  }
  const std::size_t slot = static_cast<std::size_t>(index) % config->Textures.size();
  if (const auto kept = picAssetDictionary.find(url); kept != picAssetDictionary.end()) {
    config->Textures[slot] = kept->second;
    Run(onCompleted);
    return;
  }
  HttpClient& client = HttpClient::Create(owner.Owner(), HttpClientBuilder(url));
  // onError is moved away here, so every later failure, in the download or in the decoding, has to
  // go through fail.
  const auto fail = owner.Guard([onError = std::move(onError)](const std::string& error) {
    Log("{}", error);
    Run(onError);
  });
  client.OnError = [&client, fail] { fail(client.ErrorMsg()); };
  client.OnSuccess = [this, &client, &owner, config, slot, url,
                      onCompleted = std::move(onCompleted), fail] {
    // The bytes are copied out of the client into the job, which therefore does not touch the
    // client while it decodes.
    Workers::Start(
        owner, [bytes = client.Data().value_or("")] { return Decode(bytes); },
        [this, config, slot, url, onCompleted, fail](Decoded decoded) {
          if (!decoded.bitmap) return fail(url + ": " + decoded.error);
          auto texture = std::make_shared<Texture>(std::move(*decoded.bitmap));
          // Of two downloads of one URL, the first to arrive is kept.
          picAssetDictionary.try_emplace(url, texture);
          config->Textures[slot] = texture;
          Run(onCompleted);
        });
  };
  client.Request();
}

void LoadAssetManager::LoadPicAsset(RawImage& rawImage, const std::string& path, Component& owner,
                                    std::function<void(RawImage&)> callback) {
  Ref<RawImage> view = rawImage;
  Tasks::EachFrame(owner, [view, path, callback = std::move(callback), done = false]() mutable {
    if (done) return false;
    done = true;
    // When the view has gone before the task runs, the file is not read and the callback is not
    // called.
    if (!view) return false;
    const std::optional<std::string> bytes = ReadFile(path);
    std::optional<Bitmap> bitmap = bytes ? DecodePicture(*bytes) : std::nullopt;
    view->texture = bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
    if (callback) callback(*view);
    // One frame more, then the task ends.
    return true;
  });
}

std::shared_ptr<Texture> LoadAssetManager::CutForSquare(const std::shared_ptr<Texture>&, int width,
                                                        int) {
  return std::make_shared<Texture>(Bitmap::Blank(width, width));
}

}  // namespace mirelune
