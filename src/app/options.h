// The options that the game and its driver share, read from the command line.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "engine/platform/launch_options.h"

namespace mirelune {

// Adds --data, --screen, --server, --host-config, --link and --notification, each filling its
// field of `options`. The data folder defaults to the desktop's usual place.
void AddGameOptions(CLI::App& cli, LaunchOptions& options);

// Parses the command line. Gives the exit status when the program should end at once: 0 after
// --help, 2 after one line on standard error for a bad option.
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv);

}  // namespace mirelune
