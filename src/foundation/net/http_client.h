// Sends one request as a frame-stepped task of its host node and reports how it ended.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "foundation/net/http_client_builder.h"

namespace mirelune {

class Node;

class HttpClient : public Component {
 public:
  static constexpr int TIME_OUT = 60;
  // The largest reply taken from the server.
  static constexpr std::size_t MaxReplyBytes = 8 << 20;

  static HttpClient& Create(Node& host, HttpClientBuilder builder);

  // Starts the transfer once; later calls do nothing.
  void Request();

  const std::optional<std::string>& Data() const { return data; }
  int Status() const { return status; }
  const std::string& ErrorMsg() const { return errorMsg; }

  Action OnSuccess;
  Action OnError;
  Action OnPost;

  HttpClientBuilder httpClientBuilder;
  bool isStartRequest = false;
  // For the whole transfer, in real time; read when the transfer starts, on the next frame.
  double timeoutSeconds = TIME_OUT;

 protected:
  void OnDestroy() override { transfer.Cancel(); }

 private:
  HttpRequest MakeRequest();
  void Report(HttpResponse response);

  HttpTransfer transfer;
  bool sent = false;
  std::optional<HttpResponse> outcome;
  std::optional<std::string> data;
  int status = 0;
  std::string errorMsg;
};

}  // namespace mirelune
