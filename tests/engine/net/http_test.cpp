/*
 * Runs the HTTP client against small servers on the loopback address that send fixed bytes and
 * then close, wait or keep sending. That covers redirects, downloads to a file and errors without
 * a network. The last test is about handles: a transfer lives only as long as its handle, and
 * replacing the handle silences the callback.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/data/files.h"
#include "support/fetch.h"
#include "support/loopback.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// What the server does once it has replied: close, wait until the caller leaves, or send zeros
// until the caller leaves.
enum class Then { HangUp, Stall, Flood };

// Answers every caller with the same raw bytes.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::string reply, Then then = Then::HangUp) {
    url = BindToLoopback(listener);
    // Listening starts before the thread does, so a client that connects at once waits in the
    // queue and is not refused.
    listen(listener, 8);
    thread = std::thread([this, reply = std::move(reply), then] {
      char bytes[4096] = {};
      for (int caller = 0; (caller = accept(listener, nullptr, nullptr)) >= 0; close(caller)) {
        // The request is read first: closing a socket with unread bytes can reset the connection
        // and lose the reply.
        recv(caller, bytes, sizeof bytes, 0);
        // Without the flag, a caller that has already left would end the whole test program with
        // SIGPIPE.
        send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        while (then == Then::Stall && recv(caller, bytes, sizeof bytes, 0) > 0) continue;
        while (then == Then::Flood && send(caller, bytes, sizeof bytes, MSG_NOSIGNAL) > 0) continue;
      }
    });
  }

  ~ScriptedServer() {
    // Wakes the thread from accept, so it has to come before the join. Closing waits until after
    // it, so the thread never uses a closed descriptor.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string url;

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread;
};

constexpr const char* Hello = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello";

TEST(Http, FollowsARedirectAndDownloadsToAFile) {
  const ScratchFolder folder;
  const ScriptedServer target(Hello);
  const ScriptedServer signpost("HTTP/1.0 302 Found\r\nLocation: " + target.url + "\r\n\r\n");
  float progress = 0;
  EXPECT_TRUE(Fetch({.url = signpost.url,
                     .saveTo = folder / "file",
                     .onProgress = [&](float share) { progress = share; }})
                  .Ok());
  EXPECT_EQ(ReadFile(folder / "file"), "hello");
  EXPECT_EQ(progress, 1);
}

TEST(Http, AMisbehavingServerEndsInAnErrorAndLeavesNoFile) {
  const ScratchFolder folder;
  const std::tuple<const char*, Then, const char*> cases[] = {
      {"", Then::HangUp, "nothing"},
      {"", Then::Stall, "Timeout"},
      {"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\ncut", Then::HangUp, "partial"},
      {"HTTP/1.0 200 OK\r\n\r\n", Then::Flood, "too large"},
      {"HTTP/1.0 503 Busy\r\n\r\n", Then::HangUp, "503"},
      {"HTTP/1.0 302 Found\r\nLocation: file:///dev/null\r\n\r\n", Then::HangUp, "protocol"}};
  for (const auto& [reply, then, error] : cases) {
    const ScriptedServer server(reply, then);
    // Only the stalled server gets the short timeout; the others have time to fail for their own
    // reason.
    const HttpResponse response = Fetch({.url = server.url,
                                         .timeoutSeconds = then == Then::Stall ? 0.05 : 60,
                                         .maxBytes = 100000,
                                         .saveTo = folder / "file"});
    EXPECT_NE(response.error.find(error), std::string::npos) << response.error;
    EXPECT_FALSE(FileExists(folder / "file"));
  }
  EXPECT_FALSE(Fetch({.url = "file:///dev/null"}).Ok());
}

TEST(Http, ADroppedTransferIsSilentAndACallbackMayReplaceItsOwn) {
  const ScriptedServer server(Hello);
  HttpTransfer held;
  Http http;
  std::string heard;
  held = http.Start({.url = server.url}, [&](const HttpResponse&) { heard += "dropped"; });
  held = http.Start({.url = server.url}, [&](const HttpResponse& first) {
    // Replaces the handle of the transfer whose callback is running. The line after it still uses
    // what the callback captured, so the callback has to outlive its handle until it returns.
    held =
        http.Start({.url = server.url}, [&](const HttpResponse& second) { heard += second.body; });
    heard += first.body;
  });
  StepUntilIdle(http);
  EXPECT_EQ(heard, "hellohello");
  EXPECT_FALSE(held.Running());
}

}  // namespace
}  // namespace mirelune
