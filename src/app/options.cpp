/*
 * Registers the launch options with CLI11 and turns the outcome of parsing into a decision to go
 * on or to exit. AddGameOptions ties each option to the caller's LaunchOptions by reference, so
 * that object must outlive the parse, and it has to run before ParseCommandLine, which is what
 * fills the fields. A value refused by a check or by the --screen callback arrives in
 * ParseCommandLine as a CLI::ParseError.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iostream>

#include "engine/data/data_folder.h"

namespace mirelune {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// from_chars takes no leading space or plus sign, and the comparison with the end refuses trailing
// text, so "12a", an empty text and a number too large for int all give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Vec2> ScreenSize(std::string_view text) {
  // The split is at the first 'x': "1080x1920" gives 1080 and 1920, while "1080x1920x3" leaves
  // "1920x3" as the height, which WholeNumber refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = WholeNumber(text.substr(0, cross));
  const auto height = WholeNumber(text.substr(cross + 1));
  const auto fits = [](std::optional<int> side) {
    return side && *side >= SmallestSide && *side <= LargestSide;
  };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return Vec2(*width, *height);
}

}  // namespace

void AddGameOptions(CLI::App& cli, LaunchOptions& options) {
  // Set before the option is added, because capture_default_str takes the value of that moment for
  // the help text.
  options.data = DataFolder::DefaultPath();
  cli.add_option("--data", options.data, "The folder for everything the game writes")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option_function<std::string>(
         "--screen",
         [&options](const std::string& text) {
           const auto size = ScreenSize(text);
           if (!size) {
             throw CLI::ValidationError(
                 "--screen", fmt::format("{} is not WIDTHxHEIGHT, each side from {} to {} pixels",
                                         text, SmallestSide, LargestSide));
           }
           options.screen = *size;
         },
         "The phone's screen that the game lays itself out for (default 1080x1920)")
      ->type_name("WxH");
  cli.add_option("--server", options.server,
                 "The game server's address (default: the built-in one)")
      ->type_name("URL")
      ->check([](const std::string& url) -> std::string {
        // An empty string means that the value is accepted. The comparison is case-sensitive, so a
        // scheme in capitals is refused.
        if (url.starts_with("http://") || url.starts_with("https://")) return {};
        return fmt::format("{} is not an http:// or https:// address", url);
      });
  cli.add_option("--host-config", options.hostConfig,
                 "A JSON file of remote configuration, gift codes and offers")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  // A desktop's launcher gives --link an empty place when it opens the game without a link.
  cli.add_option("--link", options.link, "Opens the game as if from this link")
      ->type_name("URL")
      ->expected(0, 1);
  cli.add_option("--notification", options.notification,
                 "Opens the game as if from one of its notifications")
      ->type_name("KIND")
      ->check(CLI::IsMember({"hint", "chapter", "clue"}));
}

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler must stand before the general one, or
    // --help would end with status 2.
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::string line = error.what();
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << cli.get_name() << ": " << line << " (see --help)\n";
    return 2;
  }
}

}  // namespace mirelune
