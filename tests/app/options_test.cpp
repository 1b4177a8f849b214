/*
 * Turns a list of words into a command line, runs it through AddGameOptions and ParseCommandLine,
 * and checks the options and status that come back. An empty status means that the game may start;
 * a number is what the run ends with, 0 for help and 2 for a bad option.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelune {
namespace {

struct Parsed {
  std::optional<int> status;
  LaunchOptions options;
};

// Takes the list by value because it puts the program name in front, where argv[0] belongs. The
// pointers in argv lead into the strings of this copy, so the insertion has to come first: a later
// change of the vector could leave them dangling.
Parsed Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "mirelune");
  std::vector<char*> argv;
  argv.reserve(arguments.size());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  Parsed parsed;
  CLI::App cli("Test", "mirelune");
  AddGameOptions(cli, parsed.options);
  parsed.status = ParseCommandLine(cli, static_cast<int>(argv.size()), argv.data());
  return parsed;
}

TEST(GameOptions, KeepsWhatTheyAreGiven) {
  const Parsed parsed = Parse({"--data", "/tmp/somewhere", "--screen", "720x1280", "--server",
                               "https://example.org/api", "--link", "mirelune://giftcode?code=A1",
                               "--notification", "clue", "--host-config", "/dev/null"});
  ASSERT_FALSE(parsed.status);
  EXPECT_EQ(parsed.options.data, "/tmp/somewhere");
  EXPECT_EQ(parsed.options.screen, Vec2(720, 1280));
  EXPECT_EQ(parsed.options.server, "https://example.org/api");
  EXPECT_EQ(parsed.options.link, "mirelune://giftcode?code=A1");
  EXPECT_EQ(parsed.options.notification, "clue");
  EXPECT_EQ(parsed.options.hostConfig, "/dev/null");
}

TEST(GameOptions, DefaultToAPhoneScreenAndTheDesktopsDataFolder) {
  // Set for the one Parse() and removed before an assertion can leave the test, so that later
  // tests in the process do not see it.
  setenv("XDG_DATA_HOME", "/home/someone/.data", 1);
  const Parsed parsed = Parse({});
  unsetenv("XDG_DATA_HOME");
  ASSERT_FALSE(parsed.status);
  EXPECT_EQ(parsed.options.data, "/home/someone/.data/mirelune");
  EXPECT_EQ(parsed.options.screen, Vec2(1080, 1920));
  EXPECT_EQ(parsed.options.notification, "");
}

// As the desktop entry's "--link %u" runs when the game is opened from the menu.
TEST(GameOptions, TakeALinkOptionWithoutALinkAsNone) {
  const Parsed parsed = Parse({"--link"});
  ASSERT_FALSE(parsed.status);
  EXPECT_EQ(parsed.options.link, "");
  // The next word is itself an option, so --link must not swallow it and --data still gets its
  // path.
  EXPECT_EQ(Parse({"--link", "--data", "/tmp/x"}).options.data, "/tmp/x");
}

TEST(GameOptions, EndAtOnceOnHelpOrABadOption) {
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"--help"}, 0},
      {{"--bogus"}, 2},
      {{"--screen", "720"}, 2},
      {{"--screen", "0x1280"}, 2},
      {{"--screen", "720x1280x3"}, 2},
      {{"--screen", "-720x1280"}, 2},
      {{"--screen", "99999x1280"}, 2},
      {{"--notification", "reward"}, 2},
      {{"--server", "ftp://example.org"}, 2},
      {{"--server", "file:///etc/passwd"}, 2},
      {{"--host-config", "/no/such/file.json"}, 2},
      {{"--data"}, 2},
  };
  for (const auto& [arguments, status] : cases) {
    // An empty status is unequal to any number, so a line that is wrongly accepted fails here too.
    EXPECT_EQ(Parse(arguments).status, status) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace mirelune
