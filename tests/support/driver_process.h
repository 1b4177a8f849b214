// The driver program beside a test, in a data folder of its own, spoken to through a pipe each
// way: what the tests of kills and failing disks use to play a game they can end at any moment.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace mirelune {

class DriverProcess {
 public:
  // `environment` adds to the test's own, "NAME=value" each.
  // `arguments` add to the driver's own, such as "--host-config FILE".
  DriverProcess(const std::string& folder, std::uint64_t seed,
                std::vector<std::string> environment = {},
                std::vector<std::string> arguments = {}) {
    environment.insert(environment.end(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    // A command sent to a driver that was just killed must fail to send, not end the test.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    // Only the child's own ends cross over; a stray copy of ours would keep its input open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
      throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune-drive";
    std::vector<std::string> command{program,   "--data", folder, "--seed", std::to_string(seed),
                                     "--scale", "0.1"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    child.emplace(std::move(command), std::move(environment), &files);
    posix_spawn_file_actions_destroy(&files);
    close(in[0]);
    close(out[1]);
    commands = in[1];
    answers = fdopen(out[0], "r");
  }
  ~DriverProcess() {
    if (commands >= 0) close(commands);
    if (answers) fclose(answers);
  }

  // Sends one command without waiting for its answer.
  bool Send(const std::string& command) {
    const std::string line = command + "\n";
    return write(commands, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }

  // Sends one command and waits for its answer line; false when the driver is gone.
  bool Say(const std::string& command) {
    if (!Send(command)) return false;
    char buffer[65536];
    while (fgets(buffer, sizeof buffer, answers)) {
      if (buffer[0] == '{') return std::string_view(buffer).starts_with("{\"ok\":true");
    }
    return false;
  }

  // How it ended, when it has ended by itself; none while it runs.
  std::optional<int> Ended() { return child->Exited(std::chrono::milliseconds(0)); }

  // The kill, at once and without warning.
  void Kill() {
    child->Signal(SIGKILL);
    child->Exited(std::chrono::seconds(10));
  }

  // Ends its input, as at the end of a script, and gives how it ended.
  std::optional<int> Finish() {
    close(commands);
    commands = -1;
    return child->Exited(std::chrono::seconds(60));
  }

 private:
  std::optional<ChildProcess> child;
  int commands = -1;
  FILE* answers = nullptr;
};

// The names of the files below `folder` that the game has set aside as unreadable.
inline std::vector<std::string> FilesSetAside(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".bad") names.push_back(entry.path().filename());
  }
  return names;
}

}  // namespace mirelune
