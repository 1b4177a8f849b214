// A program run beside the test, with its own environment, that is ended with the test.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mirelune {

class ChildProcess {
 public:
  // `environment` adds to the test's own, "NAME=value" each.
  ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment = {},
               posix_spawn_file_actions_t* files = nullptr) {
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // The test may ignore a broken pipe; the program starts with every signal as it should be.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawnp(&pid, argv[0], files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error("Cannot start " + arguments.front());
  }
  ~ChildProcess() {
    if (!Exited(std::chrono::seconds(0))) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int number) const { kill(pid, number); }
  pid_t Id() const { return pid; }

  // The exit status, or none when it is still running after `patience`. A program ended by a
  // signal gives 128 and the signal's number, as a shell does.
  std::optional<int> Exited(std::chrono::milliseconds patience) {
    if (status) return status;
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
      int raw = 0;
      if (waitpid(pid, &raw, WNOHANG) == pid) {
        return status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      }
      if (std::chrono::steady_clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  pid_t pid = -1;
  std::optional<int> status;
};

// Runs a program to its end and gives what it wrote on standard output.
inline std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, read);
    }
    pclose(pipe);
  }
  return output;
}

inline bool IsInstalled(const std::string& program) {
  return !OutputOf("command -v " + program + " 2>/dev/null").empty();
}

}  // namespace mirelune
