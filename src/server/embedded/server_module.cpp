/*
 * Puts a GameServer behind plain C calls: start returns an opaque pointer, which the other two
 * calls cast back, and stop must be called once to free it.
 */
#include "server/embedded/server_module.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "server/game_server.h"

namespace {

struct Running {
  explicit Running(mirelune::GameServer::Options options) : server(std::move(options)) {}

  mirelune::GameServer server;
  // Kept here so that the pointer given out stays valid until the stop. It must follow the server,
  // which it is initialised from.
  std::string url = server.Url();
};

}  // namespace

extern "C" {

void* MireluneServerStart(const char* dataFolder, const char* contentFolder, char* failure,
                          std::size_t failureSize) {
  try {
    return new Running(
        mirelune::GameServer::Options{.dataFolder = dataFolder, .contentFolder = contentFolder});
  } catch (const std::exception& error) {
    if (failureSize > 0) {
      // strncpy leaves a cut text without its final zero, so the last byte is kept for it.
      std::strncpy(failure, error.what(), failureSize - 1);
      failure[failureSize - 1] = '\0';
    }
    return nullptr;
  }
}

const char* MireluneServerUrl(const void* server) {
  return static_cast<const Running*>(server)->url.c_str();
}

void MireluneServerStop(void* server) { delete static_cast<Running*>(server); }
}
