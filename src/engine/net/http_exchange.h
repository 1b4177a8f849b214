// One request and its reply, as libcurl sees them. Only Http uses this.
#pragma once

#include <curl/curl.h>

#include <fstream>
#include <string_view>

#include "engine/net/http.h"

namespace mirelune {

class HttpExchange {
 public:
  HttpExchange(CURLM* multi, HttpRequest request, Http::Callback onDone);
  ~HttpExchange() { Close(); }
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  static HttpExchange& Of(CURL* easy);

  bool IsOpen() const { return easy != nullptr; }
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

  CURLM* multi;
  CURL* easy;
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;

  HttpRequest request;
  Http::Callback onDone;
  HttpResponse response;
  std::ofstream file;
  std::size_t received = 0;
  std::size_t reported = 0;
  bool finished = false;
};

}  // namespace mirelune
