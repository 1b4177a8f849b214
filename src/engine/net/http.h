// HTTP transfers that run beside the frame loop. Only http and https are spoken, redirects
// included, and certificates are checked.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/http_message.h"

namespace mirelune {

class HttpExchange;

// The hold on a running transfer: dropping it cancels the transfer, and nothing is reported.
class HttpTransfer {
 public:
  HttpTransfer() = default;
  HttpTransfer(HttpTransfer&&) noexcept = default;
  HttpTransfer& operator=(HttpTransfer&& other) noexcept;
  ~HttpTransfer() { Cancel(); }

  bool Running() const;
  void Cancel();

 private:
  friend class Http;
  explicit HttpTransfer(std::weak_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}

  std::weak_ptr<HttpExchange> exchange;
};

class Http {
 public:
  using Callback = std::function<void(HttpResponse)>;

  Http();  // Costs nothing until the first transfer.
  ~Http();

  // onDone runs exactly once, inside a later Step, unless the transfer is cancelled first.
  // Callbacks may start and cancel transfers, their own included.
  [[nodiscard]] HttpTransfer Start(HttpRequest request, Callback onDone);

  // Moves every transfer on without waiting. Call it once a frame.
  void Step();
  bool Busy() const;

 private:
  struct Library;

  std::unique_ptr<Library> library;
  std::vector<std::shared_ptr<HttpExchange>> exchanges;
};

}  // namespace mirelune
