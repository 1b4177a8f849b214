// A virtual X display of its own, for as long as it lives, to open real windows on.
//
// Its number is one that no other X server holds. Xvfb given a number takes that display's lock
// file before it listens, and ends at once when another live server holds it; the next number is
// then tried. A server left to pick its number itself takes no lock and trusts the abstract
// socket to tell a number in use: where the system has none, two tests starting servers at once
// can end up on one number, and one test's game then finds no display or the other's.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace mirelune {

class VirtualDisplay {
 public:
  // A screen of `size` pixels, "1366x768" a laptop's; `options` go to Xvfb as well.
  explicit VirtualDisplay(const std::string& size = "1366x768",
                          const std::vector<std::string>& options = {}) {
    using namespace std::chrono_literals;
    for (int number = 20; number < 400; ++number) {
      if (HeldByAnother(number)) continue;
      std::vector<std::string> arguments{
          "Xvfb", ":" + std::to_string(number), "-screen", "0", size + "x24", "-nolisten", "tcp"};
      arguments.insert(arguments.end(), options.begin(), options.end());
      server.emplace(std::move(arguments), std::vector<std::string>{}, Quiet());
      variable = "DISPLAY=:" + std::to_string(number);
      // Ours once its lock names it, ready once it answers; ended early, the number was taken.
      for (auto until = std::chrono::steady_clock::now() + 60s;
           !server->Exited(0ms) && std::chrono::steady_clock::now() < until;
           std::this_thread::sleep_for(20ms)) {
        if (LockHolder(number) == server->Id() &&
            !OutputOf(variable + " xdotool getdisplaygeometry 2>/dev/null").empty()) {
          this->number = number;
          return;
        }
      }
      if (!server->Exited(0ms)) throw std::runtime_error("Xvfb did not answer on " + variable);
    }
    throw std::runtime_error("Xvfb found no free display");
  }
  // Ended so that it takes its lock file and socket with it.
  ~VirtualDisplay() {
    if (!server) return;
    server->Signal(SIGTERM);
    server->Exited(std::chrono::seconds(5));
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // "DISPLAY=:N", for a program's environment.
  const std::string& Variable() const { return variable; }
  int Number() const { return number; }

  // What xdotool prints for `command` on this display.
  std::string X(const std::string& command) const {
    return OutputOf(variable + " xdotool " + command + " 2>/dev/null");
  }

 private:
  static std::filesystem::path LockFile(int number) {
    return "/tmp/.X" + std::to_string(number) + "-lock";
  }
  static pid_t LockHolder(int number) {
    std::ifstream lock(LockFile(number));
    pid_t holder = 0;
    return lock >> holder ? holder : 0;
  }
  static bool HeldByAnother(int number) {
    const pid_t holder = LockHolder(number);
    return holder > 0 && kill(holder, 0) == 0;
  }
  // The server's messages go nowhere: a test's output is for the test.
  static posix_spawn_file_actions_t* Quiet() {
    static posix_spawn_file_actions_t actions = [] {
      posix_spawn_file_actions_t made;
      posix_spawn_file_actions_init(&made);
      posix_spawn_file_actions_addopen(&made, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
      return made;
    }();
    return &actions;
  }

  std::optional<ChildProcess> server;
  std::string variable;
  int number = -1;
};

}  // namespace mirelune
