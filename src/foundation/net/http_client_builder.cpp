/*
 * Collects the parts of a request through chained setters and joins the address parts into a URL
 * on demand. Setters return the builder itself, so calls can be strung together in any order;
 * Build reads the parts without changing them and can be called again after more are added. Path
 * segments go in as given, while query keys and values are percent-encoded.
 */
#include "foundation/net/http_client_builder.h"

#include <algorithm>

#include "engine/core/services.h"
#include "foundation/ports.h"

namespace mirelune {
namespace {

// Exact, case-sensitive match, so header names that differ in case count as different keys.
template <class List>
bool HasKey(const List& list, const std::string& key) {
  return std::any_of(list.begin(), list.end(),
                     [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

HttpClientBuilder::HttpClientBuilder() : baseUrl(DefaultBaseUrl()) {}

std::string HttpClientBuilder::DefaultBaseUrl() {
  // The fallback address serves when no server port is plugged in. Trailing slashes go because
  // Build puts a slash before each path segment.
  GameServerPort* server = Plugged<GameServerPort>();
  std::string url = server ? server->BaseUrl() : GameServerPort::FallbackBaseUrl;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string HttpClientBuilder::Escape(const std::string& text) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // A plain char may be negative for bytes above 127, which would break the range tests and the
    // digit lookup below.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~' || byte == ',';
    if (plain) {
      escaped += c;
    } else {
      escaped += '%';
      // High half first, then low: a space is byte 32, so 32 >> 4 = 2 and 32 & 15 = 0 give "%20".
      // A UTF-8 letter of two bytes becomes two such groups.
      escaped += Digits[byte >> 4];
      escaped += Digits[byte & 15];
    }
  }
  return escaped;
}

HttpClientBuilder& HttpClientBuilder::Path(std::string segment) {
  // Not escaped, so one call may hold several levels, such as "level/lists"; a segment with
  // special characters must be passed through Escape first.
  paths.push_back(std::move(segment));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Param(const std::string& key, std::string value) {
  if (!HasKey(parameters, key)) parameters.emplace_back(key, std::move(value));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Header(const std::string& name, std::string value) {
  if (!HasKey(headers, name)) headers.emplace_back(name, std::move(value));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Body(std::string text) {
  body = std::move(text);
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Bytes(std::string bytes) {
  uploadBytes = std::move(bytes);
  return *this;
}

HttpClientBuilder& HttpClientBuilder::MultiPartBody(FormPart section) {
  multiPartBodyData.push_back(std::move(section));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Method(HttpMethod method) {
  httpMethod = method;
  return *this;
}

HttpClientBuilder& HttpClientBuilder::ContentType(std::string text) {
  contentType = std::move(text);
  return *this;
}

std::string HttpClientBuilder::Build() const {
  std::string url = baseUrl;
  for (const std::string& segment : paths) url += "/" + segment;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    url += i == 0 ? "?" : "&";
    url += Escape(parameters[i].first) + "=" + Escape(parameters[i].second);
  }
  return url;
}

}  // namespace mirelune
