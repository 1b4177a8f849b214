/*
 * Runs all transfers on one libcurl multi handle, made with the first Start. Step lets libcurl
 * work, gives each ended transfer's result to its HttpExchange, has the exchanges report, and
 * drops the closed ones. Http owns the exchanges; an HttpTransfer has only a weak pointer and may
 * outlive them.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <optional>

#include "engine/data/log.h"
#include "engine/net/http_exchange.h"

namespace mirelune {

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  // The transfer held until now moves into a temporary hold, whose destructor cancels it.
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

const CurlCalls* Curl() {
  static const std::optional<CurlCalls> calls = []() -> std::optional<CurlCalls> {
    const auto curl = SharedLibrary::Open("libcurl.so.4");
    CurlCalls calls;
    bool bound = curl.has_value();
    MIRELUNE_CURL_CALLS(MIRELUNE_BIND_CALL)
    if (bound) return calls;
    Log("Nothing is sent or received: {}", SharedLibrary::Failure());
    return std::nullopt;
  }();
  return calls ? &*calls : nullptr;
}

struct Http::Library {
  Library() : curl(Curl()) {
    if (!curl) return;
    curl->curl_global_init(CURL_GLOBAL_DEFAULT);
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the global start above
    multi = curl->curl_multi_init();
  }

  ~Library() {
    if (!curl) return;
    curl->curl_multi_cleanup(multi);
    curl->curl_global_cleanup();
  }

  const CurlCalls* curl;
  CURLM* multi = nullptr;
};

Http::Http() = default;
// Members go in reverse order, so the exchanges close while the multi handle they must be removed
// from still stands.
Http::~Http() = default;

HttpTransfer Http::Start(HttpRequest request, Callback onDone) {
  if (!library) library = std::make_unique<Library>();
  return HttpTransfer(exchanges.emplace_back(std::make_shared<HttpExchange>(
      library->curl, library->multi, std::move(request), std::move(onDone))));
}

void Http::Step() {
  if (exchanges.empty()) return;
  if (const CurlCalls* curl = library->curl) {
    int count = 0;
    curl->curl_multi_perform(library->multi, &count);
    while (const CURLMsg* message = curl->curl_multi_info_read(library->multi, &count)) {
      HttpExchange::Of(*curl, message->easy_handle).Finish(message->data.result);
    }
  }

  // A callback may call Start, which can move the vector's elements. The copy keeps the loop
  // valid, and a transfer started here first reports in the next Step.
  for (const auto snapshot = exchanges; const auto& exchange : snapshot) exchange->Report();
  std::erase_if(exchanges, [](const auto& exchange) { return !exchange->IsOpen(); });
}

bool Http::Busy() const { return std::ranges::any_of(exchanges, &HttpExchange::IsOpen); }

}  // namespace mirelune
