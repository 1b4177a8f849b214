// One request and its reply, as libcurl sees them. Only Http uses this.
#pragma once

#include <fstream>
#include <string_view>

#include "engine/net/curl_calls.h"
#include "engine/net/http.h"

namespace mirelune {

class HttpExchange {
 public:
  // Without libcurl the exchange fails at its first report.
  HttpExchange(const CurlCalls* curl, CURLM* multi, HttpRequest request, Http::Callback onDone);
  ~HttpExchange() { Close(); }
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  static HttpExchange& Of(const CurlCalls& curl, CURL* easy);

  bool IsOpen() const { return open; }
  // Settles the outcome. Nobody is told before Report, so no game code runs inside libcurl.
  void Finish(CURLcode result);
  void Report();
  void Close();

 private:
  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t size, void* self);

  void SetRoute();
  void SetHeaders();
  void SetBody();
  bool Receive(std::string_view bytes);
  void ReportProgress();

  const CurlCalls* curl;
  CURLM* multi;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;

  HttpRequest request;
  Http::Callback onDone;
  HttpResponse response;
  std::ofstream file;
  std::size_t received = 0;
  std::size_t reported = 0;
  bool open = true;
  bool finished = false;
};

}  // namespace mirelune
