// Runs the whole game without a display, on a manual clock, and plays it from standard input.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/options.h"
#include "drive/driver.h"

namespace {

using namespace mirelune;

int Drive(int argc, char** argv) {
  Player::Setup setup;
  CLI::App cli("Plays Mirelune without a display, one command a line on standard input.",
               "mirelune-drive");
  AddGameOptions(cli, setup.options);
  cli.add_option("--seed", setup.seed, "Seeds the game's random numbers")->capture_default_str();
  cli.add_option("--scale", setup.scale, "The size of drawn frames against the screen's")
      ->capture_default_str()
      ->check(CLI::Range(0.05f, 4.f));
  cli.add_flag(
      "--no-host", [&setup](std::int64_t) { setup.withHost = false; },
      "Runs as on a device without a host layer");
  // Parsing comes before the redirection below, so what it prints to standard output still gets
  // there.
  if (const auto status = ParseCommandLine(cli, argc, argv)) return *status;

  // Standard output carries the answers alone: whatever else writes there goes to the log.
  FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  // The copy must be made before dup2 replaces descriptor 1, or the way to the reader would be
  // lost. A failed dup gives -1, for which fdopen returns null.
  if (!answers || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::cerr << "mirelune-drive: cannot set standard output aside for the answers\n";
    return 1;
  }

  Player player(setup);
  Driver driver(player);
  // HasQuit is asked first, so after a quit the loop ends without waiting for another line.
  for (std::string line; !player.HasQuit() && std::getline(std::cin, line);) {
    // Blank lines get no answer, so a client must not wait for one.
    if (line.find_first_not_of(" \r") == std::string::npos) continue;
    const std::string answer = driver.Answer(line).ToString() + "\n";
    std::fwrite(answer.data(), 1, answer.size(), answers);
    // A client may wait for this answer before it sends more; left in the buffer, it would stall
    // both sides.
    std::fflush(answers);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Drive(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "mirelune-drive: " << error.what() << '\n';
    return 1;
  }
}
