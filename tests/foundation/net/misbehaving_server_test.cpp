// The client against servers that refuse, stall, cut a reply short or never stop sending: each
// request ends in one error, and the frames run on meanwhile.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "foundation/net/base_api.h"
#include "foundation/net/http_client.h"
#include "support/engine_fixture.h"
#include "support/loopback.h"

namespace mirelune {
namespace {

// Answers every request as its path says, badly; "/ok" alone is answered well.
class MisbehavingServer {
 public:
  // The socket is bound and listening before the thread starts, so `url` is usable as soon as the
  // constructor returns. Callers get a thread of their own, so a stalled one does not hold up the
  // next. The accept loop ends when accept fails, which the destructor brings about.
  MisbehavingServer() {
    url = BindToLoopback(listener);
    listen(listener, 16);
    thread = std::thread([this] {
      for (int caller = accept(listener, nullptr, nullptr); caller >= 0;
           caller = accept(listener, nullptr, nullptr)) {
        callers.emplace_back([this, caller] {
          Serve(caller);
          close(caller);
        });
      }
    });
  }

  // The order matters. The flag releases the stalling and endless callers, and shutdown wakes the
  // blocked accept. The accepting thread is joined first because it alone adds to `callers`; after
  // that the list can be walked without a lock. The socket is closed last, when no thread uses it
  // any more.
  ~MisbehavingServer() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    thread.join();
    for (std::thread& caller : callers) caller.join();
    close(listener);
  }

  std::string url;

 private:
  void Serve(int caller) {
    const std::optional<std::string> head = ReadHead(caller);
    if (!head) return;
    const auto says = [&](const char* path) { return head->find(path) != std::string::npos; };
    if (says("GET /ok")) {
      // The length is ten bytes of JSON plus the closing CR and LF, which makes 12.
      Send(caller, "HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n{\"code\":0}\r\n");
    } else if (says("GET /stall")) {
      while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else if (says("GET /cut")) {
      // Ten bytes go out where 5000 were promised, and then the connection closes.
      Send(caller, "HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n{\"code\":0,");
    } else if (says("GET /endless")) {
      // Without a Content-Length the body lasts until the connection closes, so the client cannot
      // know its size beforehand.
      Send(caller, "HTTP/1.0 200 OK\r\n\r\n{\"data\":\"");
      const std::string chunk(64 << 10, 'x');
      // Ends when the client hangs up and the send fails, or when the server is being destroyed.
      while (!stopping && Send(caller, chunk)) {
      }
    } else if (says("GET /huge")) {
      // One byte over the limit, and announced truthfully in the header.
      const std::size_t size = HttpClient::MaxReplyBytes + 1;
      Send(caller, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n");
      Send(caller, std::string(size, ' '));
    }
  }

  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // would end the whole test process. A partial send also counts as failure.
  static bool Send(int caller, const std::string& bytes) {
    return send(caller, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<bool> stopping = false;
  std::thread thread;
  std::vector<std::thread> callers;
};

// A port that nobody listens on.
std::string ClosedPort() {
  // Binding picks the port and closing gives it up again; since listen was never called, a
  // connection to it is refused.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  std::string url = BindToLoopback(probe);
  close(probe);
  return url;
}

class Probe : public BaseAPI {
 public:
  using BaseAPI::BaseAPI;
  void Request(const std::string& url, const std::string& path) {
    SendRequest(HttpClientBuilder(url).Path(path));
  }
};

class MisbehavingServerTest : public EngineTest {
 protected:
  MisbehavingServer server;
};

TEST_F(MisbehavingServerTest, EachBadReplyEndsInOneErrorWhileTheFramesRunOn) {
  const std::pair<std::string, std::string> cases[] = {
      {ClosedPort(), "refused"}, {server.url, "stall"}, {server.url, "cut"},
      {server.url, "endless"},   {server.url, "huge"},
  };
  for (const auto& [url, path] : cases) {
    Probe api(*canvas);
    int errors = 0, successes = 0;
    std::string error;
    api.OnError = [&](const std::string& text) {
      ++errors;
      error = text;
    };
    api.OnSuccess = [&](const std::string&) { ++successes; };
    api.Request(url, path);
    // Makes the stalled request give up after a second. The loop below sleeps at least 1 ms a
    // pass, so its 5000 passes leave at least five seconds for that.
    api.httpClient->timeoutSeconds = 1;
    int frames = 0;
    for (; errors + successes == 0 && frames < 5000; ++frames) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Some more frames, in which nothing more may be reported.
    for (int more = 0; more < 30; ++more) Step();
    EXPECT_EQ(errors, 1) << path;
    EXPECT_EQ(successes, 0) << path;
    EXPECT_FALSE(error.empty()) << path;
    if (path == "stall") {
      // A wait of about a second spans far more than 30 short frames; a request that blocked Step
      // would leave just a few.
      EXPECT_GT(frames, 30) << "the frames stood still while it waited";
    }
    if (path == "huge" || path == "endless") {
      EXPECT_EQ(error, "The reply is too large") << path;
    }
  }

  // The client goes on working.
  Probe api(*canvas);
  std::string reply;
  api.OnSuccess = [&](const std::string& text) { reply = text; };
  api.Request(server.url, "ok");
  for (int frame = 0; reply.empty() && frame < 2000; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The body arrives unchanged, down to its line ending.
  EXPECT_EQ(reply, "{\"code\":0}\r\n");
}

}  // namespace
}  // namespace mirelune
