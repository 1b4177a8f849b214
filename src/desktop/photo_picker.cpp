/*
 * Gets a photo from the player and answers through a callback, for one request at a time.
 * PickImage stores the callback in waiting, which also marks the picker as open, and Spawn starts
 * the dialog that Poll then watches each frame. Poll, Pick and Drop lead to Deliver, which closes
 * the dialog and copies the file on a worker; Hand then empties waiting and calls back. The
 * members are used without a lock, so calls belong on the main thread.
 */
#include "desktop/photo_picker.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/data/log.h"

namespace mirelune {
namespace fs = std::filesystem;

// Clearing the folder also lets copies count from 1 again without meeting old files. A folder that
// is not there is no error to remove_all, and a failure is only logged.
DesktopPhotoPicker::DesktopPhotoPicker(Options given) : options(std::move(given)) {
  std::error_code error;
  fs::remove_all(CopyPath(), error);
  if (error) Log("The photos of the last run could not be cleared: {}", error.message());
}

DesktopPhotoPicker::~DesktopPhotoPicker() { StopDialog(); }

std::string DesktopPhotoPicker::CopyPath() const {
  return (fs::path(options.dataFolder) / CopyFolder).string();
}

void DesktopPhotoPicker::TakePicture(Answer answer) {
  if (options.toast) options.toast(NoCamera);
  Tasks::AtEndOfFrame(alive, [answer = std::move(answer)] { Run(answer, std::nullopt); });
}

void DesktopPhotoPicker::PickImage(const std::string& title, Answer answer) {
  if (IsOpen()) {
    Tasks::AtEndOfFrame(alive, [answer = std::move(answer)] { Run(answer, std::nullopt); });
    return;
  }
  waiting = std::move(answer);
  if (nextAnswer) {
    std::optional<std::string> file = *std::exchange(nextAnswer, std::nullopt);
    Tasks::AtEndOfFrame(alive, [this, file = std::move(file)] { Deliver(file); });
    return;
  }
  if (!options.scripted) Spawn(title);
}

void DesktopPhotoPicker::Pick(std::optional<std::string> file) {
  if (!IsOpen()) {
    // The outer optional says that an answer is kept and the inner one holds it, so a kept cancel
    // differs from no kept answer.
    nextAnswer = std::move(file);
    return;
  }
  Deliver(std::move(file));
}

void DesktopPhotoPicker::Drop(const std::string& file) {
  if (!IsOpen()) {
    Log("A file was dropped while no photo was asked for: {}", file);
    return;
  }
  Deliver(file);
}

// The dialog is a program of its own, given its words as arguments and never through a shell; its
// answer comes back on a pipe that the game reads without waiting.
void DesktopPhotoPicker::Spawn(const std::string& title) {
  int pipeEnds[2];
  // Both ends close on exec. The copy that adddup2 makes as standard output does not carry that
  // flag, so it is the one end the dialog keeps.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    Deliver(std::nullopt);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {FileDialog, "--file-selection", "--title=" + title,
                                    "--file-filter=Photos | *.jpg *.jpeg *.png *.JPG *.JPEG *.PNG",
                                    "--file-filter=All files | *"};
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // argv only points into words, so words must stay unchanged until the spawn has returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  const int failed = posix_spawnp(&child, FileDialog, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed != 0) {
    close(pipeEnds[0]);
    Log("The file chooser could not be started: {}",
        std::error_code(failed, std::generic_category()).message());
    if (options.toast) options.toast(NoFileDialog);
    Deliver(std::nullopt);
    return;
  }
  fcntl(pipeEnds[0], F_SETFL, fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
  dialog = child;
  output = pipeEnds[0];
  chosen.clear();
  Tasks::EachFrame(alive, [this] { return Poll(); });
}

bool DesktopPhotoPicker::Poll() {
  if (dialog < 0) return false;
  char buffer[4096];
  for (ssize_t got = 0; (got = read(output, buffer, sizeof buffer)) > 0;)
    chosen.append(buffer, got);
  int status = 0;
  const pid_t ended = waitpid(dialog, &status, WNOHANG);
  if (ended == 0) return true;
  // The dialog may write its answer between the read above and its exit, so what is left in the
  // pipe is read once more after it has ended.
  for (ssize_t got = 0; (got = read(output, buffer, sizeof buffer)) > 0;)
    chosen.append(buffer, got);
  close(output);
  output = -1;
  // Cleared before Deliver, whose StopDialog would otherwise signal a process that has already
  // been waited for.
  dialog = -1;
  // If waitpid fails, status is still 0 and would read as a successful exit, hence the test of
  // ended.
  const bool picked = ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && options.toast) options.toast(NoFileDialog);
  while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) chosen.pop_back();
  Deliver(picked && !chosen.empty() ? std::optional(chosen) : std::nullopt);
  return false;
}

void DesktopPhotoPicker::StopDialog() {
  if (dialog >= 0) {
    kill(dialog, SIGTERM);
    waitpid(dialog, nullptr, 0);
    dialog = -1;
  }
  if (output >= 0) {
    close(output);
    output = -1;
  }
}

// The file is copied off the main thread, so that a large photo does not hold up a frame.
void DesktopPhotoPicker::Deliver(std::optional<std::string> file) {
  StopDialog();
  if (!file) {
    Tasks::AtEndOfFrame(alive, [this] { Hand(std::nullopt); });
    return;
  }
  // A numbered folder for each copy keeps the file's own name without clashes: two photos called
  // cat.jpg become 1/cat.jpg and 2/cat.jpg.
  const fs::path folder = fs::path(CopyPath()) / std::to_string(++copies);
  Workers::Start(
      alive,
      [source = *file, folder]() -> std::optional<std::string> {
        std::error_code error;
        const fs::path copy = folder / fs::path(source).filename();
        // create_directories returns false for a folder that already exists, so error is tested
        // instead.
        const bool copied =
            fs::is_regular_file(source, error) && (fs::create_directories(folder, error), !error) &&
            fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
        if (!copied) {
          Log("The photo {} could not be copied: {}", source,
              error ? error.message() : "it is not a file");
          return std::nullopt;
        }
        return copy.string();
      },
      [this](std::optional<std::string> copy) {
        if (!copy && options.toast) options.toast(Unreadable);
        Hand(std::move(copy));
      });
}

void DesktopPhotoPicker::Hand(std::optional<std::string> path) {
  // Emptied before the call, so that the answer may itself ask for another photo.
  Answer answer = std::exchange(waiting, nullptr);
  Run(answer, std::move(path));
}

}  // namespace mirelune
