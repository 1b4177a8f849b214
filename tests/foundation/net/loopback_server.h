// A web server on loopback that answers each request with what its script gives for the
// request's target, and remembers the targets and heads it was asked for.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback.h"

namespace mirelune {

class LoopbackServer {
 public:
  // Given the request's target, gives the whole raw reply.
  using Script = std::function<std::string(const std::string& target)>;

  static std::string Reply(int status, const std::string& body) {
    return "HTTP/1.0 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  explicit LoopbackServer(Script script) : script(std::move(script)) {
    url = BindToLoopback(listener);
    listen(listener, 8);
    thread = std::thread([this] {
      for (int caller = 0; (caller = accept(listener, nullptr, nullptr)) >= 0; close(caller))
        Serve(caller);
    });
  }

  ~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::vector<std::string> Heads() const {
    const std::lock_guard lock(guard);
    return heads;
  }

  std::string url;

 private:
  void Serve(int caller) {
    const std::optional<std::string> head = ReadHead(caller);
    if (!head) return;
    const std::size_t start = head->find(' ') + 1;
    const std::string target = head->substr(start, head->find(' ', start) - start);
    {
      const std::lock_guard lock(guard);
      heads.push_back(*head);
    }
    const std::string reply = script(target);
    send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Script script;
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  mutable std::mutex guard;
  std::vector<std::string> heads;
  std::thread thread;
};

}  // namespace mirelune
