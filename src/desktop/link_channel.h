// How a later launch reaches the copy of the game that holds the data folder: a local socket beside
// the folder's lock, which only this user may use. A message is the later launch's link, or nothing
// when it had none; it comes whole, no longer than MaxBytes, as text without control characters.
// Anything else is logged and dropped. It is never more than a link to the receiver.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace mirelune {

class LinkChannel {
 public:
  static constexpr std::size_t MaxBytes = 4096;
  static constexpr const char* SocketName = ".link";
  // A message slower than this to arrive whole is dropped; at most this many wait at a time.
  static constexpr std::chrono::seconds Patience{2};
  static constexpr std::size_t MaxWaiting = 8;

  // Listens beside the lock of `dataFolder`, which this copy holds, and replaces the socket that a
  // copy killed before it left. Throws std::runtime_error when it cannot.
  explicit LinkChannel(const std::string& dataFolder);
  ~LinkChannel();
  LinkChannel(const LinkChannel&) = delete;
  LinkChannel& operator=(const LinkChannel&) = delete;

  // The messages that have come whole since the last call, oldest first; it never waits.
  std::vector<std::string> Take();

  // Gives `link` (empty for none) to the copy that listens beside the lock of `dataFolder`; false
  // when none listens.
  static bool Send(const std::string& dataFolder, const std::string& link);

 private:
  struct Arriving {
    int socket = -1;
    std::chrono::steady_clock::time_point since;
    std::string bytes;
  };

  void Accept();
  // Gives whether the message is done with: read whole, or dropped.
  bool Read(Arriving& arriving, std::vector<std::string>& whole);

  std::string path;
  int listening = -1;
  std::vector<Arriving> arriving;
};

}  // namespace mirelune
