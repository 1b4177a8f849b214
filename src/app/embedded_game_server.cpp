#include "app/embedded_game_server.h"

#include <stdexcept>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/platform/launch_options.h"
#include "server/game_server.h"

namespace mirelune {

EmbeddedGameServer::EmbeddedGameServer(std::string named, std::string dataFolder,
                                       std::string contentFolder)
    : named(std::move(named)),
      dataFolder(std::move(dataFolder)),
      contentFolder(std::move(contentFolder)) {}

EmbeddedGameServer::~EmbeddedGameServer() = default;

std::string EmbeddedGameServer::BaseUrl() {
  if (!named.empty()) return named;
  if (!server) {
    try {
      server = std::make_unique<GameServer>(
          GameServer::Options{.dataFolder = dataFolder, .contentFolder = contentFolder});
    } catch (const std::exception& failure) {
      Log("The game's own server did not start: {}", failure.what());
      return FallbackBaseUrl;
    }
  }
  return server->Url();
}

void PlugGameServer(const std::string& contentFolder) {
  const LaunchOptions& options = LaunchOptions::Current();
  Plug<GameServerPort>(
      std::make_shared<EmbeddedGameServer>(options.server, options.data, contentFolder));
}

}  // namespace mirelune
