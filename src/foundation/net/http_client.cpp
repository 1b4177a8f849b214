/*
 * Runs one HTTP exchange across frames. The first step builds the request from the builder and
 * starts the transfer; later steps drive the run's shared Http until a response lands in
 * `outcome`. Report then stores the result, calls the success or error callback and removes the
 * client. Callbacks must therefore be set before the frame task first runs, and anything a
 * callback needs from the client must be read before it returns.
 */
#include "foundation/net/http_client.h"

#include "engine/core/services.h"
#include "engine/core/tasks.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"

namespace mirelune {

HttpClient& HttpClient::Create(Node& host, HttpClientBuilder builder) {
  HttpClient& client = host.Add<HttpClient>();
  client.httpClientBuilder = std::move(builder);
  return client;
}

void HttpClient::Request() {
  if (isStartRequest) return;
  isStartRequest = true;
  Tasks::EachFrame(*this, [this] {
    Http& http = PerRun<Http>();
    if (!sent) {
      sent = true;
      HttpRequest request = MakeRequest();
      // OnPost may have ended the request.
      if (!IsAlive()) return false;
      // The reply is parked in `outcome` instead of being reported here, so the callbacks and the
      // removal of this client happen in the frame task and not inside Http's own step.
      transfer = http.Start(std::move(request),
                            [this](HttpResponse response) { outcome = std::move(response); });
      return true;
    }
    // Another client's step may already have finished this transfer.
    if (!outcome) http.Step();
    if (!outcome) return true;
    Report(*std::move(outcome));
    return false;
  });
}

HttpRequest HttpClient::MakeRequest() {
  HttpRequest request{.timeoutSeconds = timeoutSeconds, .maxBytes = MaxReplyBytes};
  switch (httpClientBuilder.httpMethod) {
    case HttpMethod::Post:
      // Runs before anything is copied out of the builder, so the handler can still add form
      // parts, as ApiUploadLevel does.
      if (OnPost) OnPost();
      request.method = HttpRequest::Method::Post;
      // A non-empty body wins; form parts are then left out of the request.
      if (!httpClientBuilder.body.empty()) {
        request.body = httpClientBuilder.body;
      } else {
        request.form = httpClientBuilder.multiPartBodyData;
      }
      break;
    case HttpMethod::Put:
      request.method = HttpRequest::Method::Put;
      request.body = httpClientBuilder.uploadBytes;
      break;
    case HttpMethod::Get:
      break;
  }
  request.url = httpClientBuilder.Build();
  request.headers = httpClientBuilder.headers;
  if (!httpClientBuilder.contentType.empty()) {
    request.headers.emplace_back("Content-Type", httpClientBuilder.contentType);
  }
  return request;
}

void HttpClient::Report(HttpResponse response) {
  // Stored for success and failure alike, before either callback, since the callbacks take no
  // arguments and read the result through the accessors.
  status = response.status;
  if (response.Ok()) {
    data = std::move(response.body);
    if (OnSuccess) OnSuccess();
  } else {
    Log("{}", response.error);
    data.reset();
    errorMsg = std::move(response.error);
    if (OnError) OnError();
  }
  // The callback may have ended this client already.
  if (IsAlive()) Remove();
}

}  // namespace mirelune
