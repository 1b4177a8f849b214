#include "engine/net/http.h"

#include <algorithm>

#include "engine/net/http_exchange.h"

namespace mirelune {

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  const HttpTransfer replaced(std::exchange(exchange, std::move(other.exchange)));
  return *this;
}

bool HttpTransfer::Running() const {
  const auto held = exchange.lock();
  return held && held->IsOpen();
}

void HttpTransfer::Cancel() {
  if (const auto held = exchange.lock()) held->Close();
}

struct Http::Library {
  Library() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the global start above
    multi = curl_multi_init();
  }

  ~Library() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

Http::Http() = default;
Http::~Http() = default;

HttpTransfer Http::Start(HttpRequest request, Callback onDone) {
  if (!library) library = std::make_unique<Library>();
  return HttpTransfer(exchanges.emplace_back(
      std::make_shared<HttpExchange>(library->multi, std::move(request), std::move(onDone))));
}

void Http::Step() {
  if (exchanges.empty()) return;
  int count = 0;
  curl_multi_perform(library->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(library->multi, &count)) {
    HttpExchange::Of(message->easy_handle).Finish(message->data.result);
  }

  for (const auto snapshot = exchanges; const auto& exchange : snapshot) exchange->Report();
  std::erase_if(exchanges, [](const auto& exchange) { return !exchange->IsOpen(); });
}

bool Http::Busy() const { return std::ranges::any_of(exchanges, &HttpExchange::IsOpen); }

}  // namespace mirelune
