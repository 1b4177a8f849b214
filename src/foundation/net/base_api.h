// The base of the game server's requests: the identity header, the rules of the server's JSON
// replies and the reply cache. The object must outlive its request; dropping it ends the request
// without a report.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "foundation/net/http_client.h"
#include "foundation/net/http_client_builder.h"

namespace mirelune {

class BaseAPI {
 public:
  using TextAction = std::function<void(const std::string&)>;
  static constexpr const char* UnreadableReply = "The server's answer could not be read.";

  explicit BaseAPI(Node& gameObject) : gameObject(gameObject) {}
  ~BaseAPI();
  BaseAPI(const BaseAPI&) = delete;
  BaseAPI& operator=(const BaseAPI&) = delete;

  TextAction OnSuccess;
  TextAction OnError;
  TextAction OnCacheRestore;
  Action OnPost;

  bool IsSaveCache = false;
  int Expired = 0;
  bool ForceRequest = false;

  void SendRequest(HttpClientBuilder builder);
  static std::string GetCacheFileName(const HttpClientBuilder& builder);
  // The replies to `path` kept until now are not served again: the player has just changed what
  // the server answers there (a level sent, a like counted).
  static void ForgetKeptReplies(const std::string& path);

  Ref<Node> gameObject;
  Ref<HttpClient> httpClient;

 protected:
  void HandleCacheRestore(const std::string& text);
  void OnHttpError();
  void OnHttpSuccess();
  void OnHttpPost();
  void Fail(const std::string& text);

 private:
  // Whether the kept reply to this request dates from before its path went out of date.
  bool KeptBeforeChange(const HttpClientBuilder& builder) const;

  std::string cacheKey;
};

}  // namespace mirelune
