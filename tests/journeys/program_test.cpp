// What the program says when it cannot start: one line, and a status that is not 0.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "engine/data/files.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// The link /proc/self/exe names the running test binary, so the program is looked for in that
// binary's own folder, whatever the working directory.
std::string Program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune";
}

// Standard error and the exit status, without a display unless `environment` gives one.
std::string Refusal(const std::string& options, const std::string& environment = "") {
  // The order of the redirections matters: standard error takes over the captured output first,
  // and only then is standard output dropped. The other way round, both would be lost.
  // `environment` comes after the -u options, so a DISPLAY given there holds.
  return OutputOf(
      fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} {} {} "
                  "2>&1 >/dev/null </dev/null; echo \"status $?\"",
                  environment, Program(), options));
}

TEST(Program, RefusesToStartInOneClearLine) {
  ScratchFolder folder;
  // A plain file where a parent folder is needed makes "file/data" impossible to create.
  ASSERT_TRUE(WriteFileDurably(folder / "file", "not a folder"));
  const struct {
    std::string options;
    std::string saying;
    int status;
  } cases[] = {
      {"--data " + folder / "data" + " --screen big", "--screen", 2},
      {"--data " + folder / "data" + " --notification never", "--notification", 2},
      {"--data " + folder / "data" + " --frobnicate", "--frobnicate", 2},
      {"--data " + folder / "file/data", "Cannot write to the data folder", 1},
      {"--data " + folder / "data", "There is no display", 1},
  };
  // No case has a display, so the first four also show that bad options and a bad data folder are
  // reported before the missing display.
  for (const auto& [options, saying, status] : cases) {
    const std::string said = Refusal(options);
    EXPECT_THAT(said, testing::StartsWith("mirelune: ")) << options;
    EXPECT_THAT(said, testing::HasSubstr(saying)) << said;
    EXPECT_THAT(said, testing::EndsWith(fmt::format("\nstatus {}\n", status))) << said;
    // One line break ends the message and the other ends the echoed status, so a message of two
    // lines would count 3.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
  }
}

TEST(Program, RefusesADataFolderThatAnotherCopyHolds) {
  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen({1080, 1920}, 0.1f);
  // This copy has to outlive the call to Refusal, as the child process must find the folder still
  // held.
  App running({clock, random, screen, nullptr, {.data = folder.Path()}, true});

  // With a display that is never reached, since the data folder is looked at first.
  const std::string said = Refusal("--data " + folder.Path(), "DISPLAY=:9999");
  EXPECT_THAT(said, testing::HasSubstr("Another copy is already using the data folder")) << said;
  EXPECT_THAT(said, testing::EndsWith("\nstatus 1\n")) << said;
  EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
}

TEST(Program, ExplainsItsOptions) {
  const std::string help = OutputOf(Program() + " --help; echo \"status $?\"");
  for (const char* option :
       {"--data", "--screen", "--server", "--host-config", "--link", "--notification"}) {
    EXPECT_THAT(help, testing::HasSubstr(option));
  }
  // Echo adds the status to the output, so one string shows both the help and its success.
  EXPECT_THAT(help, testing::EndsWith("status 0\n"));
}

}  // namespace
}  // namespace mirelune
