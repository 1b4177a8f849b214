/*
 * Answers each request for the server's address, with the named server first, then the game's own,
 * then the fallback. The library is looked for once per process, while the server's handle belongs
 * to the object and is made on demand. A failed start leaves that handle null, so a later request
 * starts it again.
 */
#include "app/embedded_game_server.h"

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/shared_library.h"
#include "server/embedded/server_module.h"

namespace mirelune {
namespace {

// Expanded twice, for the fields of ServerCalls and for the binding in Server, so both keep to one
// list.
#define MIRELUNE_SERVER_CALLS(X) \
  X(module, MireluneServerStart) \
  X(module, MireluneServerUrl)   \
  X(module, MireluneServerStop)

struct ServerCalls {
  MIRELUNE_SERVER_CALLS(MIRELUNE_DECLARE_CALL)
};

// The server's library, found from the program's own folder; none, and the reason, when it is not
// there.
const ServerCalls* Server(std::string& failure) {
  static std::string reason;
  // Runs on the first call only, and its outcome stays: a library that failed to open is not tried
  // again in this process, and the kept reason is given each time.
  static const std::optional<ServerCalls> calls = []() -> std::optional<ServerCalls> {
    // The link leads to the program itself, so the working folder does not matter.
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        MIRELUNE_LIBRARIES_FROM_PROGRAM / "libmirelune-server.so";
    const auto module = SharedLibrary::Open(path.c_str());
    ServerCalls calls;
    bool bound = module.has_value();
    MIRELUNE_SERVER_CALLS(MIRELUNE_BIND_CALL)
    if (bound) return calls;
    reason = SharedLibrary::Failure();
    return std::nullopt;
  }();
  failure = reason;
  return calls ? &*calls : nullptr;
}

constexpr std::size_t FailureBytes = 512;

}  // namespace

EmbeddedGameServer::EmbeddedGameServer(std::string named, std::string dataFolder,
                                       std::string contentFolder)
    : named(std::move(named)),
      dataFolder(std::move(dataFolder)),
      contentFolder(std::move(contentFolder)) {}

// Destroying the handle calls the stop function it was stored with, if a server was started.
EmbeddedGameServer::~EmbeddedGameServer() = default;

std::string EmbeddedGameServer::BaseUrl() {
  if (!named.empty()) return named;
  std::string failure;
  const ServerCalls* calls = Server(failure);
  if (!calls) {
    Log("The game's own server did not start: {}", failure);
    return FallbackBaseUrl;
  }
  if (!server) {
    // Zeroed, so that it reads as an empty text if nothing is written to it.
    std::array<char, FailureBytes> said{};
    server = {calls->MireluneServerStart(dataFolder.c_str(), contentFolder.c_str(), said.data(),
                                         said.size()),
              calls->MireluneServerStop};
    if (!server) {
      Log("The game's own server did not start: {}", said.data());
      return FallbackBaseUrl;
    }
  }
  return calls->MireluneServerUrl(server.get());
}

void PlugGameServer(const std::string& contentFolder) {
  const LaunchOptions& options = LaunchOptions::Current();
  Plug<GameServerPort>(
      std::make_shared<EmbeddedGameServer>(options.server, options.data, contentFolder));
}

}  // namespace mirelune
