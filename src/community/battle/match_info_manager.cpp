/*
 * Keeps the default competitor and puts avatars on images. LoadInfo answers from ComparerPhoto
 * when it can; otherwise the request goes through RequestInfo to LoadPhoto, which downloads,
 * decodes, shows and stores the picture. The store is keyed by the address of the competitor, so a
 * competitor has to stay at one address for its picture to be found again.
 */
#include "community/battle/match_info_manager.h"

#include "engine/data/log.h"
#include "engine/picture/codec.h"
#include "engine/ui/image.h"
#include "foundation/net/http_client.h"

namespace mirelune {

Competitor::Competitor(const BattleUserInfo& userInfo)
    : ID(std::to_string(userInfo.userId)), Name(userInfo.userNick), Avatar(userInfo.avatar) {}

Competitor Competitor::Parse(const Json& node) {
  return Competitor(node["ID"].AsString(), node["Name"].AsString(), node["Avatar"].AsString());
}

// The object is held by pointer and made once, so its address stays the same from call to call and
// can serve as a key in ComparerPhoto.
const Competitor& MatchInfoManager::UserInfo() {
  if (!userInfo) {
    userInfo = std::make_unique<Competitor>(
        DefaultId, DefaultNick, HttpClientBuilder::DefaultBaseUrl() + DefaultAvatarPath);
  }
  return *userInfo;
}

void MatchInfoManager::LoadInfo(Image& image, const Competitor& competitor, Component& owner,
                                Callback callback) {
  if (auto found = ComparerPhoto.find(&competitor); found != ComparerPhoto.end()) {
    image.sprite = found->second;
    // On a hit the callback runs before LoadInfo returns; after a download it runs later, so
    // callers must cope with both orders.
    if (callback) callback();
    return;
  }
  RequestInfo(image, competitor, owner, std::move(callback));
}

void MatchInfoManager::RequestInfo(Image& image, const Competitor& competitor, Component& owner,
                                   Callback callback) {
  LoadPhoto(image, competitor, owner, std::move(callback));
}

void MatchInfoManager::LoadPhoto(Image& image, const Competitor& competitor, Component& owner,
                                 Callback callback) {
  HttpClient& client = HttpClient::Create(owner.Owner(), HttpClientBuilder(competitor.Avatar));
  const Competitor* key = &competitor;
  // The image and the client may be destroyed before the transfer ends, so the handlers hold
  // references and check them.
  Ref<Image> shown(image);
  Ref<HttpClient> transfer(client);
  client.OnError = [transfer] {
    if (HttpClient* done = transfer) Log("Avatar download failed: {}", done->ErrorMsg());
  };
  client.OnSuccess = [this, transfer, shown, key, callback = std::move(callback)] {
    HttpClient* done = transfer;
    // Without data, or with a picture that does not decode, the callback is not run and nothing is
    // stored, so a later LoadInfo downloads again.
    if (!done || !done->Data()) return;
    std::string error;
    std::optional<Bitmap> picture = DecodePicture(*done->Data(), &error);
    if (!picture) {
      Log("Avatar download failed: {}", error);
      return;
    }
    Sprite sprite(std::move(*picture));
    if (Image* target = shown) target->sprite = sprite;
    // Stored even when the image is gone. If two downloads for one competitor overlap, the first
    // stored sprite stays.
    ComparerPhoto.try_emplace(key, sprite);
    if (callback) callback();
  };
  client.Request();
}

}  // namespace mirelune
