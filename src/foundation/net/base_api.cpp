#include "foundation/net/base_api.h"

#include <cstdint>
#include <map>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"
#include "foundation/graphic_util.h"
#include "foundation/net/simple_cache.h"
#include "foundation/ports.h"
#include "foundation/time/time_util.h"

namespace mirelune {

BaseAPI::~BaseAPI() {
  if (httpClient) httpClient->Remove();
}

std::string BaseAPI::GetCacheFileName(const HttpClientBuilder& builder) {
  return GraphicUtil::Md5Sum(builder.Build());
}

namespace {

// For each path, the moment its kept replies went out of date.
struct OutdatedReplies {
  std::map<std::string, std::int64_t> since;
};

std::string PathOf(const HttpClientBuilder& builder) {
  std::string path;
  for (const std::string& segment : builder.paths) path += (path.empty() ? "" : "/") + segment;
  return path;
}

// Only a reply of ours was ever cached: anything else is a damaged file, which would otherwise be
// served in place of the network until it expired.
bool IsReply(const std::string& text) {
  const std::optional<Json> reply = Json::Parse(text);
  return reply && reply->IsObject();
}

}  // namespace

void BaseAPI::ForgetKeptReplies(const std::string& path) {
  PerRun<OutdatedReplies>().since[path] = TimeUtil::GetCurrentUnixTimeStamp();
}

// A reply kept in the very second its path went out of date may be the old one.
bool BaseAPI::KeptBeforeChange(const HttpClientBuilder& builder) const {
  const auto& since = PerRun<OutdatedReplies>().since;
  const auto outdated = since.find(PathOf(builder));
  if (outdated == since.end()) return false;
  const std::optional<std::int64_t> expiry = SimpleCache::Instance().ExpiryOf(cacheKey);
  const int lifetime = Expired > 0 ? Expired : SimpleCache::DEFAULT_CACHE_TIME;
  return expiry && *expiry - lifetime <= outdated->second;
}

void BaseAPI::SendRequest(HttpClientBuilder builder) {
  cacheKey = GetCacheFileName(builder);
  if (IsSaveCache && !ForceRequest && !KeptBeforeChange(builder)) {
    const std::optional<std::string> cached = SimpleCache::Instance().ReadCache(cacheKey);
    if (cached && IsReply(*cached)) {
      HandleCacheRestore(*cached);
      return;
    }
    if (cached && !cached->empty()) Log("The cached reply is damaged; the server is asked");
  }
  if (const HttpHeaderPort* host = Plugged<HttpHeaderPort>()) {
    if (std::string identity = host->GetHttpHeader(); !identity.empty()) {
      builder.Header("Basic-Info", std::move(identity));
    }
  }
  if (!gameObject) return;
  httpClient = HttpClient::Create(*gameObject, std::move(builder));
  httpClient->OnError = [this] { OnHttpError(); };
  httpClient->OnSuccess = [this] { OnHttpSuccess(); };
  httpClient->OnPost = [this] { OnHttpPost(); };
  httpClient->Request();
}

void BaseAPI::HandleCacheRestore(const std::string& text) {
  Log("CacheRestore>>>>>>>{}", text);
  if (OnCacheRestore) OnCacheRestore(text);
}

void BaseAPI::Fail(const std::string& text) {
  if (OnError) OnError(text);
}

void BaseAPI::OnHttpError() {
  Log("Error>>>>>>>{}", httpClient->ErrorMsg());
  Fail(httpClient->ErrorMsg());
}

void BaseAPI::OnHttpPost() {
  if (OnPost) OnPost();
}

void BaseAPI::OnHttpSuccess() {
  const std::string text = httpClient->Data().value_or("");
  Log("Success>>>>>>>{}", text);
  if (text.empty()) return Fail("Data is empty!");
  // A sign-in page or a proxy's notice may come with a status of 200; it is no reply of ours.
  const std::optional<Json> reply = Json::Parse(text);
  if (!reply || !reply->IsObject()) return Fail(UnreadableReply);
  if ((*reply)["code"].AsInt() > 0) return Fail((*reply)["msg"].AsString());
  if (IsSaveCache) {
    SimpleCache::Instance().SaveCache(cacheKey, text,
                                      Expired > 0 ? Expired : SimpleCache::DEFAULT_CACHE_TIME);
  }
  if (OnSuccess) OnSuccess(text);
}

}  // namespace mirelune
