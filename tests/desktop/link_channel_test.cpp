/*
 * Sends links through LinkChannel over a real Unix socket in a scratch folder. A channel listens
 * there as the running copy would, and Send plays a second launch that waits to learn what became
 * of its link. Since the link is accepted only through Take, TakeWhile sends on another thread
 * while the test's own thread keeps taking. The raw client goes beneath Send, to leave a message
 * unfinished or a dead socket file behind.
 */
#include "desktop/link_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "support/scratch_folder.h"

namespace mirelune {
namespace {

using namespace std::chrono_literals;
using Sent = LinkChannel::Sent;

// A client that says what it likes on the socket, as a hostile program could.
class RawClient {
 public:
  // A failed connection is only noted in connected, because one test wants just the descriptor and
  // passes an empty path.
  explicit RawClient(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies one byte less than the field holds. The address was zeroed, so the path stays
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  }
  // Closing does not remove a socket file that was bound, which the test of a killed copy relies
  // on.
  ~RawClient() { close(socket); }
  // A copy would close the same descriptor a second time.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  void Say(const std::string& bytes) {
    // MSG_NOSIGNAL turns a closed connection into a failed check, where SIGPIPE would end the
    // whole test program.
    ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  void End() { shutdown(socket, SHUT_WR); }

  int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool connected = false;
};

class LinkChannelTest : public testing::Test {
 protected:
  // What arrives whole while `sending` runs, and for a moment after.
  std::vector<std::string> TakeWhile(LinkChannel& channel, const std::function<void()>& sending) {
    // The async policy matters: a deferred task would not start until get(), and the loop below
    // would wait for it forever.
    std::future<void> sender = std::async(std::launch::async, sending);
    std::vector<std::string> taken;
    const auto take = [&] {
      for (std::string& message : channel.Take()) taken.push_back(std::move(message));
    };
    while (sender.wait_for(5ms) != std::future_status::ready) take();
    // Another 100 ms of taking, so that an empty result means nothing arrived, not that the test
    // looked too soon.
    for (int i = 0; i < 20; ++i, std::this_thread::sleep_for(5ms)) take();
    // Passes on an exception thrown by the sending.
    sender.get();
    return taken;
  }

  std::string SocketPath() const { return folder / LinkChannel::SocketName; }

  ScratchFolder folder;
};

TEST_F(LinkChannelTest, CarriesALinkOrNoneToTheCopyThatListensForThisUserAlone) {
  LinkChannel channel(folder.Path());
  struct stat status {};
  ASSERT_EQ(stat(SocketPath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  // Only the owner may read or write the socket.
  EXPECT_EQ(status.st_mode & 0777, 0600);

  const std::string link = "mirelune://giftcode?code=SPRING&name=%C3%A9t%C3%A9 été";
  const auto taken = TakeWhile(channel, [&] {
    EXPECT_EQ(LinkChannel::Send(folder.Path(), link), Sent::Taken);
    // An empty message is a message too, and must be taken as one rather than dropped.
    EXPECT_EQ(LinkChannel::Send(folder.Path(), ""), Sent::Taken);
    // Exactly MaxBytes still passes. The next test sends one byte more and has it dropped.
    EXPECT_EQ(LinkChannel::Send(folder.Path(), std::string(LinkChannel::MaxBytes, 'a')),
              Sent::Taken);
  });
  EXPECT_EQ(taken, (std::vector<std::string>{link, "", std::string(LinkChannel::MaxBytes, 'a')}));
}

TEST_F(LinkChannelTest, DropsWhatIsNoLinkAndGoesOnListening) {
  LinkChannel channel(folder.Path());
  // Too long, not valid UTF-8, or holding a control character: each is refused whole. The last
  // needs its length of 28 spelled out, as the string would otherwise end at the zero byte.
  const std::string hostile[] = {
      std::string(1 << 20, 'x'),
      std::string(LinkChannel::MaxBytes + 1, 'a'),
      "mirelune://giftcode?code=\xff\xfe",
      "mirelune://giftcode?code=\xc0\xaf",      // a slash, in a form longer than it needs
      "mirelune://giftcode?code=\xed\xa0\x80",  // half of a surrogate pair
      "mirelune://giftcode?code=A\nmirelune://giftcode?code=B",
      std::string("mirelune://giftcode?code=A\0B", 28),
  };
  for (const std::string& message : hostile) {
    const auto taken = TakeWhile(channel, [&] {
      EXPECT_EQ(LinkChannel::Send(folder.Path(), message), Sent::Dropped) << message.substr(0, 40);
    });
    EXPECT_TRUE(taken.empty()) << message.substr(0, 40);
  }

  // A client that never finishes holds up nobody else.
  RawClient stuck(SocketPath());
  ASSERT_TRUE(stuck.connected);
  // The connection stays open and unfinished for the rest of the test.
  stuck.Say("mirelune://giftcode?co");
  const auto taken = TakeWhile(channel, [&] {
    EXPECT_EQ(LinkChannel::Send(folder.Path(), "mirelune://giftcode?code=OK"), Sent::Taken);
  });
  EXPECT_EQ(taken, std::vector<std::string>{"mirelune://giftcode?code=OK"});
}

TEST_F(LinkChannelTest, ASocketLeftByAKilledCopyIsReplaced) {
  // What a copy that was killed leaves: the socket's file, with nobody listening.
  {
    RawClient killed("");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketPath().c_str(), sizeof(address.sun_path) - 1);
    // Binding creates the file. The block then closes the descriptor, and the file stays.
    ASSERT_EQ(bind(killed.socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  }
  ASSERT_TRUE(std::filesystem::exists(SocketPath()));
  // The file alone is not enough: with nobody listening, Send must say so and not report the link
  // as taken.
  EXPECT_EQ(LinkChannel::Send(folder.Path(), "mirelune://giftcode?code=LOST"), Sent::Unheard);

  {
    LinkChannel channel(folder.Path());
    const auto taken = TakeWhile(channel, [&] {
      EXPECT_EQ(LinkChannel::Send(folder.Path(), "mirelune://giftcode?code=A"), Sent::Taken);
    });
    EXPECT_EQ(taken, std::vector<std::string>{"mirelune://giftcode?code=A"});
  }
  EXPECT_FALSE(std::filesystem::exists(SocketPath())) << "a copy that ends takes its socket away";
}

// A launch learns that its link is taken only when it is; one that stops waiting is not opened.
TEST_F(LinkChannelTest, ALinkIsTakenOnlyWhileItsLaunchWaits) {
  const std::string link = "mirelune://giftcode?code=SPRING";
  LinkChannel channel(folder.Path());
  // Nobody calls Take during this one millisecond, so the wait runs out.
  EXPECT_EQ(LinkChannel::Send(folder.Path(), link, 1ms), Sent::Unanswered);
  EXPECT_TRUE(channel.Take().empty()) << "a launch that gave up has said it failed";
  // The same link sent again gets through, so a launch that gave up does not block later ones.
  const auto taken =
      TakeWhile(channel, [&] { EXPECT_EQ(LinkChannel::Send(folder.Path(), link), Sent::Taken); });
  EXPECT_EQ(taken, std::vector<std::string>{link});
}

}  // namespace
}  // namespace mirelune
