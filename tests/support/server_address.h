// Points the game at a server that a test runs.
#pragma once

#include <string>
#include <utility>

#include "foundation/ports.h"

namespace mirelune {

class ServerAddress final : public GameServerPort {
 public:
  explicit ServerAddress(std::string url) : url(std::move(url)) {}
  std::string BaseUrl() override { return url; }
  std::string url;
};

}  // namespace mirelune
