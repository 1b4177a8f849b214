#include "desktop/link_channel.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/data/log.h"

namespace mirelune {
namespace {

constexpr int Backlog = 8;
// The receiver's one-byte answers.
constexpr char TakenMark = 'y';
constexpr char DroppedMark = 'n';

std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

std::string SocketPath(const std::string& dataFolder) {
  return dataFolder + "/" + LinkChannel::SocketName;
}

// Whole UTF-8 sequences of the shortest form, none a surrogate or beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return false;
    char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      letter = letter << 6 | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (letter < Smallest[length] || letter > 0x10FFFF || (letter >= 0xD800 && letter <= 0xDFFF)) {
      return false;
    }
    at += length;
  }
  return true;
}

// Why the message is not a link, or empty when it may be one.
std::string Fault(const std::string& message) {
  if (!IsUtf8(message)) return "it is not UTF-8 text";
  for (const char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "it holds a control character";
  }
  return {};
}

void Drop(const std::string& why) { Log("A message from a later launch is dropped: {}.", why); }

// Gives whether the answer reached the sender, which is still waiting for it.
bool Answer(int socket, char mark) { return send(socket, &mark, 1, MSG_NOSIGNAL) == 1; }

}  // namespace

LinkChannel::LinkChannel(const std::string& dataFolder) : path(SocketPath(dataFolder)) {
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) {
    throw std::runtime_error(fmt::format("The path {} is too long for a socket", path));
  }
  listening = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Only the copy that holds the lock gets here, so whatever lies at the path is a killed copy's.
  unlink(path.c_str());
  // The socket's file takes the socket's mode as it is bound, so it is never open to others, not
  // even for a moment.
  const auto* any = reinterpret_cast<const sockaddr*>(&*address);
  if (listening < 0 || fchmod(listening, S_IRUSR | S_IWUSR) != 0 ||
      bind(listening, any, sizeof(*address)) != 0 || listen(listening, Backlog) != 0) {
    const std::string why = std::strerror(errno);
    if (listening >= 0) close(listening);
    unlink(path.c_str());
    throw std::runtime_error(fmt::format("Cannot listen for links at {}: {}", path, why));
  }
}

LinkChannel::~LinkChannel() {
  for (const Arriving& each : arriving) close(each.socket);
  close(listening);
  unlink(path.c_str());
}

std::vector<std::string> LinkChannel::Take() {
  Accept();
  std::vector<std::string> whole;
  std::erase_if(arriving, [&](Arriving& each) {
    if (!Read(each, whole)) return false;
    close(each.socket);
    return true;
  });
  return whole;
}

void LinkChannel::Accept() {
  for (int socket = -1;
       (socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    // The socket's mode keeps other users out; this holds even if the mode were loosened.
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
      Drop("it comes from another user");
      close(socket);
    } else if (arriving.size() >= MaxWaiting) {
      Drop(fmt::format("{} others are still arriving", arriving.size()));
      close(socket);
    } else {
      arriving.push_back({socket, std::chrono::steady_clock::now(), {}});
    }
  }
}

bool LinkChannel::Read(Arriving& each, std::vector<std::string>& whole) {
  std::array<char, MaxBytes + 1> buffer{};
  for (;;) {
    const ssize_t got = recv(each.socket, buffer.data(), buffer.size(), 0);
    if (got > 0) {
      each.bytes.append(buffer.data(), got);
      if (each.bytes.size() <= MaxBytes) continue;
      Answer(each.socket, DroppedMark);
      Drop(fmt::format("it is longer than {} bytes", MaxBytes));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (std::chrono::steady_clock::now() - each.since < Patience) return false;
      Drop("it did not arrive whole in time");
      return true;
    }
    if (got < 0) {
      Drop(std::strerror(errno));
    } else if (const std::string fault = Fault(each.bytes); !fault.empty()) {
      Answer(each.socket, DroppedMark);
      Drop(fault);
    } else if (!Answer(each.socket, TakenMark)) {
      // The launch has given up and says so, or plays itself: the link is not this copy's to open.
      Drop("the launch that sent it no longer waits");
    } else {
      whole.push_back(std::move(each.bytes));
    }
    return true;
  }
}

LinkChannel::Sent LinkChannel::Send(const std::string& dataFolder, const std::string& link,
                                    std::chrono::milliseconds patience) {
  const std::optional<sockaddr_un> address = AddressOf(SocketPath(dataFolder));
  if (!address) return Sent::Unheard;
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return Sent::Unheard;
  // A copy that has stopped reading cannot hold the launch for long.
  const timeval sending{.tv_sec = Patience.count(), .tv_usec = 0};
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sending, sizeof(sending));
  const auto* any = reinterpret_cast<const sockaddr*>(&*address);
  bool sent = connect(connection, any, sizeof(*address)) == 0;
  const bool connected = sent;
  for (std::size_t at = 0; sent && at < link.size();) {
    const ssize_t wrote = send(connection, link.data() + at, link.size() - at, MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    sent = wrote > 0;
    at += sent ? wrote : 0;
  }
  sent = sent && shutdown(connection, SHUT_WR) == 0;
  if (sent) Log("The link has reached the copy that runs on {}, which is to take it.", dataFolder);

  // A copy that drops a message while it is still being sent answers before it stops reading.
  const auto waiting = std::chrono::duration_cast<std::chrono::microseconds>(patience);
  const timeval answering{.tv_sec = waiting.count() / 1'000'000,
                          .tv_usec = waiting.count() % 1'000'000};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &answering, sizeof(answering));
  char mark = 0;
  ssize_t got = -1;
  while (connected && (got = recv(connection, &mark, 1, 0)) < 0 && errno == EINTR) {
  }
  const bool late = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  close(connection);
  if (got == 1 && mark == DroppedMark) return Sent::Dropped;
  if (got == 1 && mark == TakenMark && sent) return Sent::Taken;
  return late && sent ? Sent::Unanswered : Sent::Unheard;
}

}  // namespace mirelune
