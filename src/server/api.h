// The nine requests of the game, apart from how they travel. docs/server.md describes each.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/level_store.h"

namespace mirelune::server {

struct Call {
  std::string method;
  std::string path;
  std::map<std::string, std::string, std::less<>> parameters;  // Of the query or the form.
  std::string_view body;
  std::string picturesUrl;  // What goes before a picture's name, as the caller reaches us.
  std::int64_t unixTime = 0;
};

// {"code": 0, "data": ...}, or a "code" above 0 and a "msg" for a call that is refused.
std::string Answer(LevelStore& store, const Call& call);

}  // namespace mirelune::server
