// Where the game's requests go: the server named on the command line, or else one that the game
// runs itself, in its own process on loopback, started by the first request that needs it. The
// server is a library beside the program, opened then too, with the libraries that it brings.
#pragma once

#include <memory>
#include <string>

#include "foundation/ports.h"

namespace mirelune {

class EmbeddedGameServer : public GameServerPort {
 public:
  // `contentFolder` holds the baked pictures that a new database makes its sample levels from.
  EmbeddedGameServer(std::string named, std::string dataFolder, std::string contentFolder);
  ~EmbeddedGameServer() override;

  // Starts the game's own server on first use. When it cannot start, the failure is logged, the
  // request goes to the fallback address and fails there, and the next request tries again.
  std::string BaseUrl() override;

  // Whether the game runs its own server and it is up.
  bool IsRunning() const { return server != nullptr; }

 private:
  std::string named;
  std::string dataFolder;
  std::string contentFolder;
  std::unique_ptr<void, void (*)(void*)> server{nullptr, nullptr};
};

// Plugs the run's server address into the foundation.
void PlugGameServer(const std::string& contentFolder);

}  // namespace mirelune
