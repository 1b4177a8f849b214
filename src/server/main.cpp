// mirelune-server: the game server on its own, for several players.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "server/game_server.h"

namespace {

// The link's target is the running executable, so the folder does not depend on the working
// directory. If the link can't be read, the error code overload gives an empty path instead of
// throwing, and the result is then MIRELUNE_CONTENT_FROM_PROGRAM alone.
std::string ContentBesideProgram() {
  std::error_code unknown;
  return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() /
         MIRELUNE_CONTENT_FROM_PROGRAM;
}

void ServeUntilSignalled(const mirelune::GameServer::Options& options) {
  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // New threads inherit the mask of the thread that creates them, so the order of this call and
  // the server's construction matters.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const mirelune::GameServer server(options);
  fmt::print("Serving at {}\n", server.Url());
  // Output to a pipe or file is buffered, so without the flush the address could stay unseen for
  // as long as the wait below lasts.
  std::fflush(stdout);
  int received = 0;
  // Returning from here ends the function, and with it the life of the server.
  sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Set before parsing, so the value stands unless --content replaces it.
    mirelune::GameServer::Options options{.contentFolder = ContentBesideProgram()};
    CLI::App line("The Mirelune game server. Players join it with: mirelune --server URL");
    line.add_option("--data", options.dataFolder, "Folder for the database")->required();
    line.add_option("--port", options.port, "Port to listen on (default: the last, or a free one)")
        ->check(CLI::Range(0, 65535));
    line.add_option("--bind", options.address, "Address to listen on")->capture_default_str();
    line.add_option("--url", options.publicUrl,
                    "The address players reach the server by, for its pictures' addresses "
                    "(default: http://BIND:PORT)");
    line.add_option("--content", options.contentFolder, "Baked content for the sample levels");
    // The macro returns from main with an exit code on bad arguments and on --help, so the server
    // starts only with a complete set of options.
    CLI11_PARSE(line, argc, argv);
    ServeUntilSignalled(options);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
