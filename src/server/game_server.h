// The game server, answering on threads of its own for as long as this object lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mirelune {

class GameServer {
 public:
  struct Options {
    std::string dataFolder;     // Made when missing; holds server.db.
    std::string contentFolder;  // The baked content that a new database takes its samples from.
    std::string address = "127.0.0.1";
    // 0 takes the port of the last run, since players' caches are keyed by URL, or any free one.
    int port = 0;
    // Called from the server's threads. The system clock when empty.
    std::function<std::int64_t()> unixTime;
    // How players reach the server, such as "http://games.example:8080": its pictures' addresses
    // begin with it. `Url()` when empty.
    std::string publicUrl;
  };

  // Returns as soon as the port is open. Throws std::runtime_error, with one clear line, when the
  // database or the port cannot be had.
  explicit GameServer(Options options);
  ~GameServer();

  int Port() const;
  // Such as "http://127.0.0.1:40123", with no slash at its end.
  std::string Url() const;

 private:
  class Service;
  std::unique_ptr<Service> service;
};

}  // namespace mirelune
