// Describes one request to a web server and builds its URL.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_message.h"

namespace mirelune {

enum class HttpMethod { Get = 0, Post = 1, Put = 2 };

class HttpClientBuilder {
 public:
  // With the game server's configured base address.
  HttpClientBuilder();
  explicit HttpClientBuilder(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

  // The game server's base address, with no slash at its end.
  static std::string DefaultBaseUrl();
  // Percent-encodes all but letters, digits, "-._~" and the comma that joins id lists.
  static std::string Escape(const std::string& text);

  HttpClientBuilder& Path(std::string segment);
  // A key already given keeps its first value.
  HttpClientBuilder& Param(const std::string& key, std::string value);
  HttpClientBuilder& Param(const std::string& key, int value) {
    return Param(key, std::to_string(value));
  }
  HttpClientBuilder& Header(const std::string& name, std::string value);
  HttpClientBuilder& Body(std::string text);
  HttpClientBuilder& Bytes(std::string bytes);
  HttpClientBuilder& MultiPartBody(FormPart section);
  HttpClientBuilder& Method(HttpMethod method);
  HttpClientBuilder& ContentType(std::string text);

  std::string Build() const;

  std::string baseUrl;
  std::vector<std::string> paths;
  std::vector<std::pair<std::string, std::string>> parameters;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::vector<FormPart> multiPartBodyData;
  std::string uploadBytes;
  HttpMethod httpMethod = HttpMethod::Get;
  std::string contentType;
};

}  // namespace mirelune
