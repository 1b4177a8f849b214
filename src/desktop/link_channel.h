// How a later launch reaches the copy of the game that holds the data folder: a local socket beside
// the folder's lock, which only this user may use. A message is the later launch's link, or nothing
// when it had none; it comes whole, no longer than MaxBytes, as text without control characters.
// Anything else is logged and dropped. It is never more than a link to the receiver, which answers
// each one that comes whole: taken, or dropped. A launch that hears no answer has not been taken.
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

  // What became of a link given to the copy that listens.
  enum class Sent {
    Taken,       // the copy has it and opens it
    Dropped,     // the copy dropped it: it is no link
    Unheard,     // nobody listens, or the copy ended before it took the link
    Unanswered,  // the copy did not take it within the patience given, and drops it when it does
  };

  // Listens beside the lock of `dataFolder`, which this copy holds, and replaces the socket that a
  // copy killed before it left. Throws std::runtime_error when it cannot.
  explicit LinkChannel(const std::string& dataFolder);
  ~LinkChannel();
  LinkChannel(const LinkChannel&) = delete;
  LinkChannel& operator=(const LinkChannel&) = delete;

  // The messages that have come whole since the last call, oldest first, each answered as taken;
  // it never waits. One whose sender no longer waits for the answer is dropped.
  std::vector<std::string> Take();

  // Gives `link` (empty for none) to the copy that listens beside the lock of `dataFolder`, and
  // waits up to `patience` for it to be taken.
  static Sent Send(const std::string& dataFolder, const std::string& link,
                   std::chrono::milliseconds patience = Patience);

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
