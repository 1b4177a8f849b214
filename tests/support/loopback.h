// What the tests' web servers on loopback share: a listening socket on a free port, and the head
// of a request read from a caller.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <optional>
#include <string>

namespace mirelune {

// Binds `socket` to a free port of loopback, and gives the address that reaches it.
inline std::string BindToLoopback(int socket) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// What the caller sent up to the end of its request's head, and any more that came with it; none
// when the caller hung up before that end.
inline std::optional<std::string> ReadHead(int caller) {
  std::string head;
  char bytes[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(caller, bytes, sizeof bytes, 0);
    if (got <= 0) return std::nullopt;
    head.append(bytes, static_cast<std::size_t>(got));
  }
  return head;
}

}  // namespace mirelune
