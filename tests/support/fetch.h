// One whole HTTP transfer, stepped as the frame loop would.
#pragma once

#include <chrono>
#include <thread>

#include "engine/net/http.h"

namespace mirelune {

inline void StepUntilIdle(Http& http) {
  for (; http.Busy(); http.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline HttpResponse Fetch(HttpRequest request) {
  Http http;
  HttpResponse response{.error = "never answered"};
  const HttpTransfer transfer =
      http.Start(std::move(request), [&](HttpResponse given) { response = std::move(given); });
  StepUntilIdle(http);
  return response;
}

}  // namespace mirelune
