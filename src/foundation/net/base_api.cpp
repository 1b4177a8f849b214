#include "foundation/net/base_api.h"

#include <cstdint>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"
#include "foundation/graphic_util.h"
#include "foundation/net/simple_cache.h"
#include "foundation/ports.h"

namespace mirelune {

BaseAPI::~BaseAPI() {
  if (httpClient) httpClient->Remove();
}

std::string BaseAPI::GetCacheFileName(const HttpClientBuilder& builder) {
  return GraphicUtil::Md5Sum(builder.Build());
}

namespace {

// The cache's own entry for the moment when the replies of a path went out of date. Reply keys
// are digests, so this name is never one of them.
std::string OutdatedKey(const std::string& path) { return "outdated " + path; }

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

// The moment is kept in the cache itself, so that it holds after a restart, as the replies do.
void BaseAPI::ForgetKeptReplies(const std::string& path) {
  SimpleCache::Instance().SaveCache(OutdatedKey(path), "");
}

// A reply kept in the very second its path went out of date may be the old one.
bool BaseAPI::KeptBeforeChange(const HttpClientBuilder& builder) const {
  const SimpleCache& cache = SimpleCache::Instance();
  const std::optional<std::int64_t> outdated = cache.ExpiryOf(OutdatedKey(PathOf(builder)));
  if (!outdated) return false;
  const std::optional<std::int64_t> expiry = cache.ExpiryOf(cacheKey);
  const int lifetime = Expired > 0 ? Expired : SimpleCache::DEFAULT_CACHE_TIME;
  return expiry && *expiry - lifetime <= *outdated - SimpleCache::DEFAULT_CACHE_TIME;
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
