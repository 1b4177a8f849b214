// A web server on loopback that answers each request with what its script gives for the
// request's target, and remembers the targets and heads it was asked for.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 8);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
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
    std::string head;
    char bytes[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(caller, bytes, sizeof bytes, 0);
      if (got <= 0) return;
      head.append(bytes, static_cast<std::size_t>(got));
    }
    const std::size_t start = head.find(' ') + 1;
    const std::string target = head.substr(start, head.find(' ', start) - start);
    {
      const std::lock_guard lock(guard);
      heads.push_back(head);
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
