#include "server/game_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/api.h"
#include "server/sample_levels.h"

namespace mirelune {
namespace {

using httplib::Request;
using httplib::Response;
using Verdict = httplib::Server::HandlerResponse;

constexpr std::size_t MaxBodyBytes = 16 << 20;
constexpr const char* AvatarFile = "Community/avatar.png";
constexpr int IdleSeconds = 2;

enum Status {
  NotFound = 404,
  BadMethod = 405,
  LengthRequired = 411,
  BadEncoding = 415,
  Failed = 500
};

std::string DatabaseIn(const std::string& folder) {
  std::error_code reportedByTheDatabase;
  std::filesystem::create_directories(folder, reportedByTheDatabase);
  return folder + "/server.db";
}

// The library bounds only plain bodies of a declared length, and trusts the ranges it is asked for.
Verdict Screen(const Request& request, Response& response) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the hook is handed it const
  const_cast<Request&>(request).ranges.clear();
  const bool post = request.method == "POST";
  if (!post && request.method != "GET") {
    response.status = BadMethod;
  } else if (request.has_header("Transfer-Encoding") ||
             (post && !request.has_header("Content-Length"))) {
    response.status = LengthRequired;
  } else if (request.has_header("Content-Encoding")) {
    response.status = BadEncoding;
  } else {
    return Verdict::Unhandled;
  }
  return Verdict::Handled;
}

// Without this the library would share a port that another server already has.
void ClaimAlone(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// A fault is logged and answered with a 500; the server goes on.
httplib::Server::Handler Guarded(httplib::Server::Handler handler) {
  return [handler = std::move(handler)](const Request& request, Response& response) {
    try {
      handler(request, response);
    } catch (const std::exception& fault) {
      fmt::print(stderr, "The server could not answer: {}\n", fault.what());
      response.status = Failed;
    }
  };
}

}  // namespace

class GameServer::Service {
 public:
  explicit Service(Options given)
      : options(std::move(given)), store(DatabaseIn(options.dataFolder)) {
    Route();
    Bind();
    thread = std::jthread([this] {
      AddSamples();  // Callers wait in the socket's queue meanwhile.
      http.listen_after_bind();
      stopped = true;
    });
  }

  ~Service() {
    // A stop that comes before the listening has begun would be lost.
    while (!http.is_running() && !stopped)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.stop();
  }

  int Port() const { return port; }

  std::string Url() const {
    const bool ipv6 = options.address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + options.address + "]" : options.address, port);
  }

  std::string PublicUrl() const {
    std::string url = options.publicUrl.empty() ? Url() : options.publicUrl;
    while (url.ends_with('/')) url.pop_back();
    return url;
  }

 private:
  void Route() {
    http.set_socket_options(ClaimAlone);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(MaxBodyBytes);
    // One request a connection: the unread body of a refused one is never taken for the next.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(IdleSeconds);
    http.set_pre_routing_handler(Screen);

    const auto answer = Guarded(std::bind_front(&Service::Answer, this));
    http.Get(R"(/pictures/(\w{1,64}\.\w{3}))",
             Guarded(std::bind_front(&Service::SendPicture, this)));
    // Players have no pictures of their own here: every one is shown the same face.
    http.Get(R"(/users/\d{1,20}/picture)", Guarded(std::bind_front(&Service::SendAvatar, this)));
    http.Get(R"(/\w{1,16}/\w{1,16})", answer);
    http.Post(R"(/\w{1,16}/\w{1,16})", answer);
  }

  void Bind() {
    port = options.port != 0 ? options.port : store.LastPort();
    if (port == 0 || !http.bind_to_port(options.address, port)) {
      port = options.port == 0 ? http.bind_to_any_port(options.address) : -1;
    }
    if (port < 0) {
      throw std::runtime_error(
          fmt::format("Cannot listen on {}, port {}", options.address, options.port));
    }
    store.RememberPort(port);
  }

  void AddSamples() {
    try {
      if (store.LevelCount() == 0) store.Add(server::MakeSampleLevels(options.contentFolder));
    } catch (const std::exception& fault) {
      fmt::print(stderr, "The server could not store its sample levels: {}\n", fault.what());
    }
  }

  void Answer(const Request& request, Response& response) {
    // Never from the request's Host: a caller could have every player's pictures sent elsewhere.
    server::Call call{.method = request.method,
                      .path = request.path,
                      .parameters = {request.params.begin(), request.params.end()},
                      .body = request.body,
                      .picturesUrl = PublicUrl() + "/pictures/",
                      .unixTime = options.unixTime ? options.unixTime() : std::time(nullptr)};
    for (const auto& [name, part] : request.files) call.parameters[name] = part.content;

    // Checking an upload decodes it, which can take hundreds of megabytes: one at a time.
    std::unique_lock turn(uploading, std::defer_lock);
    if (!request.files.empty()) turn.lock();
    response.set_content(server::Answer(store, call), "application/json");
  }

  void SendPicture(const Request& request, Response& response) {
    const std::string name = request.matches[1];
    if (const auto bytes = store.Picture(name)) {
      response.set_content(*bytes, name.ends_with(".png") ? "image/png" : "image/jpeg");
    } else {
      response.status = NotFound;
    }
  }

  void SendAvatar(const Request&, Response& response) {
    std::ostringstream bytes;
    if (!options.contentFolder.empty()) {
      bytes << std::ifstream(options.contentFolder + "/" + AvatarFile, std::ios::binary).rdbuf();
    }
    if (bytes.str().empty()) {
      response.status = NotFound;
    } else {
      response.set_content(std::move(bytes).str(), "image/png");
    }
  }

  Options options;
  server::LevelStore store;
  httplib::Server http;
  int port = 0;
  std::mutex uploading;
  std::atomic<bool> stopped = false;
  std::jthread thread;
};

GameServer::GameServer(Options options) : service(std::make_unique<Service>(std::move(options))) {}
GameServer::~GameServer() = default;

int GameServer::Port() const { return service->Port(); }
std::string GameServer::Url() const { return service->Url(); }

}  // namespace mirelune
