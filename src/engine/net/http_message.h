// What is sent over HTTP, and what comes back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mirelune {

// One part of a multipart form: a file when it has a file name, a plain value otherwise.
struct FormPart {
  std::string name;
  std::string bytes;
  std::string fileName;
  std::string mimeType;
};

struct HttpRequest {
  enum class Method { Get, Post, Put };

  std::string url;
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;            // Of a POST or a PUT.
  std::vector<FormPart> form;  // Of a POST without a body.
  double timeoutSeconds = 60;  // Real time, for the whole transfer.
  std::size_t maxBytes = 32 << 20;
  // When given, the reply goes to this file, which is removed unless the transfer succeeds.
  std::string saveTo;
  // Told the received share, 0 to 1, as it grows; only for a reply that names its size.
  std::function<void(float)> onProgress;
};

struct HttpResponse {
  int status = 0;  // 0 when no reply came.
  std::string body;
  std::string error;  // The network's fault, or a status of 400 or more. The body is then empty.

  bool Ok() const { return error.empty(); }
};

}  // namespace mirelune
