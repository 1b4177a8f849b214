/*
 * Carries one request through a libcurl easy handle, from the options set in the constructor to
 * the cleanup in Close. As the reply comes in, OnBytes hands it to Receive, which fills the body
 * or the file. Finish settles the response, and Report later gives it to the callback. An exchange
 * that fails in the constructor is finished yet still open, so it waits for Report like the
 * others.
 */
#include "engine/net/http_exchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "engine/data/numbers.h"

namespace mirelune {
namespace {

constexpr long MaxRedirects = 8;
constexpr long ReadBytes = 256 << 10;
constexpr int FirstErrorStatus = 400;

}  // namespace

HttpExchange::HttpExchange(const CurlCalls* curl, CURLM* multi, HttpRequest sent,
                           Http::Callback onDone)
    : curl(curl), multi(multi), request(std::move(sent)), onDone(std::move(onDone)) {
  // Finish asks libcurl for the status, so it cannot settle this case.
  if (!curl) {
    finished = true;
    response.error = "The network cannot be reached: libcurl is not installed";
    return;
  }
  easy = curl->curl_easy_init();
  // libcurl keeps this address for Of and OnBytes, so the exchange must not move while it is open.
  curl->curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl->curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl->curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBytes);
  curl->curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReadBytes);
  SetRoute();
  SetHeaders();
  SetBody();

  if (!request.saveTo.empty()) file.open(request.saveTo, std::ios::binary);
  // A stream that was never opened is still good, so only a failed open ends here.
  if (!file) {
    Finish(CURLE_WRITE_ERROR);
  } else if (curl->curl_multi_add_handle(multi, easy) != CURLM_OK) {
    Finish(CURLE_FAILED_INIT);
  }
}

HttpExchange& HttpExchange::Of(const CurlCalls& curl, CURL* easy) {
  char* self = nullptr;
  curl.curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
  return *reinterpret_cast<HttpExchange*>(self);
}

void HttpExchange::SetRoute() {
  curl->curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl->curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl->curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl->curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  curl->curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // To libcurl a timeout of 0 means none, hence at least 1 ms. The default 60 s becomes 60000.
  curl->curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, long{ToInt(request.timeoutSeconds * 1000)}));
  // A desktop's proxy could not reach the server that runs inside the game.
  if (request.url.starts_with("http://127.0.0.1:")) {
    curl->curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
  }
}

void HttpExchange::SetHeaders() {
  headers = curl->curl_slist_append(headers, "Expect:");  // Saves an upload one round trip.
  for (const auto& [name, value] : request.headers) {
    std::string line = name;
    line.append(": ").append(value);
    // A line break would start a header of its own: the value "b\r\nC: d" under the name A is sent
    // as "A: bC: d".
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    headers = curl->curl_slist_append(headers, line.c_str());
  }
  curl->curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

void HttpExchange::SetBody() {
  using enum HttpRequest::Method;
  if (request.method == Get) return;
  // Changes only the method's name; the options below still make a POST of it.
  if (request.method == Put) curl->curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
  // A body wins over a form. With neither, an empty body of size 0 is sent.
  if (!request.body.empty() || request.form.empty()) {
    curl->curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(request.body)});
    // libcurl does not copy these bytes, so request.body must stay untouched until Close.
    curl->curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    return;
  }

  form = curl->curl_mime_init(easy);
  for (const FormPart& given : request.form) {
    curl_mimepart* part = curl->curl_mime_addpart(form);
    curl->curl_mime_name(part, given.name.c_str());
    curl->curl_mime_data(part, given.bytes.data(), given.bytes.size());
    if (!given.fileName.empty()) curl->curl_mime_filename(part, given.fileName.c_str());
    if (!given.mimeType.empty()) curl->curl_mime_type(part, given.mimeType.c_str());
  }
  curl->curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
}

std::size_t HttpExchange::OnBytes(char* bytes, std::size_t, std::size_t size, void* self) {
  // Any count other than the size given makes libcurl end the transfer with a write error.
  return static_cast<HttpExchange*>(self)->Receive({bytes, size}) ? size : 0;
}

bool HttpExchange::Receive(std::string_view bytes) {
  // Counted before the check, so that Finish can tell a reply over the limit from a failed write:
  // with maxBytes 100, two chunks of 60 leave 120 here.
  received += bytes.size();
  if (received > request.maxBytes) return false;
  if (file.is_open()) return file.write(bytes.data(), std::ssize(bytes)).good();
  response.body += bytes;
  return true;
}

void HttpExchange::Finish(CURLcode result) {
  finished = true;
  long status = 0;
  curl->curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);

  if (received > request.maxBytes) {
    response.error = "The reply is too large";
  } else if (result != CURLE_OK) {
    response.error = curl->curl_easy_strerror(result);
  } else if (status >= FirstErrorStatus) {
    // Writes may still sit in the stream's buffer, so the flush below can be the first to show a
    // full disk.
    response.error = fmt::format("HTTP error {}", status);
  } else if (file.is_open() && !file.flush()) {
    response.error = curl->curl_easy_strerror(CURLE_WRITE_ERROR);
  }
  if (!response.Ok()) response.body.clear();
}

void HttpExchange::Report() {
  if (IsOpen()) ReportProgress();
  // Asked again, since onProgress may have cancelled this transfer.
  if (!IsOpen() || !finished) return;
  // Close removes a file that is still open, so closing it here is what keeps the download.
  if (response.Ok()) file.close();
  const Http::Callback callback = std::move(onDone);
  // Closed before the callback runs, so that a Cancel from within it does nothing and Running is
  // already false.
  Close();
  if (callback) callback(std::move(response));
}

void HttpExchange::ReportProgress() {
  // Without new bytes since the last report there is no call. With 50 of 200 bytes received,
  // onProgress is told 0.25.
  if (!request.onProgress || std::exchange(reported, received) == received) return;
  curl_off_t size = 0;
  curl->curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  if (size > 0) request.onProgress(static_cast<float>(received) / static_cast<float>(size));
}

void HttpExchange::Close() {
  if (!IsOpen()) return;
  open = false;
  if (!easy) return;
  // The easy handle must leave the multi handle before its cleanup, and it uses the form and
  // headers until then, so those are freed last.
  curl->curl_multi_remove_handle(multi, easy);
  curl->curl_easy_cleanup(std::exchange(easy, nullptr));
  curl->curl_mime_free(form);
  curl->curl_slist_free_all(headers);
  if (file.is_open()) {  // Still open only when the download did not succeed.
    file.close();
    std::remove(request.saveTo.c_str());
  }
}

}  // namespace mirelune
