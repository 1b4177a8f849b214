/*
 * Turns one line of text into a call on the player and packs the result, or the failure, into a
 * JSON object. Answer cuts off the first word and hands the remainder to Run, which compares that
 * word with the known commands. The argument helpers eat words from the front of one shared string
 * view, so they must be called in the order in which the arguments stand. Failures travel as
 * exceptions up to Answer, which turns them into a reply, so the next line can still be served.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mirelune {
namespace {

// The first word of `text`, which is left holding the rest.
std::string_view Word(std::string_view& text) {
  // Leading spaces are skipped, but after the word just one space goes, so the rest keeps its own
  // spacing: "type", two spaces and "a" leave " a" for the field.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return text = {};
  text.remove_prefix(start);
  // Without a space, find gives npos, which min turns into the length of the text.
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  if (!text.empty()) text.remove_prefix(1);
  return word;
}

std::string_view Needed(std::string_view& text, std::string_view what) {
  const std::string_view word = Word(text);
  if (word.empty()) throw std::invalid_argument(fmt::format("It needs {}.", what));
  return word;
}

double Number(std::string_view& text, std::string_view what) {
  const std::string_view word = Needed(text, what);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" parses as 12 and only the
  // check on `end` refuses it. It also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("{} is not a number.", word));
  }
  return value;
}

int Whole(std::string_view& text, std::string_view what) {
  const double value = Number(text, what);
  // The word was parsed as a double, so "3.0" and "1e3" pass as 3 and 1000. The limit of 1e9 keeps
  // the cast within a 32-bit int.
  if (value != std::trunc(value) || std::abs(value) > 1e9) {
    throw std::invalid_argument(fmt::format("{} is not a whole number.", value));
  }
  return static_cast<int>(value);
}

Vec2 Point(std::string_view& text) {
  // X is read in a statement of its own, because C++ does not fix the order in which the arguments
  // of one call are evaluated.
  const double x = Number(text, "X and Y");
  return Vec2(x, Number(text, "X and Y"));
}

// Run calls this before it calls the player, so a line with surplus words changes nothing in the
// game.
void NothingMore(std::string_view rest) {
  if (rest.find_first_not_of(' ') != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is one word too many.", rest));
  }
}

// Spaces inside the text stay, so file and node names may contain them.
std::string Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

}  // namespace

Json Driver::Answer(std::string_view line) {
  // A line that ended in CRLF still carries its '\r', which would otherwise stick to the last
  // word.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view command = Word(line);
  try {
    Json answer = Run(command, line);
    Json reply = Json::Object({{"ok", true}});
    for (const auto& [key, value] : answer.Members()) reply.Set(key, value);
    return reply;
  } catch (const std::exception& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

Json Driver::Run(std::string_view command, std::string_view rest) {
  Json none = Json::Object();
  if (command == "wait") {
    const double seconds = Number(rest, "SECONDS");
    NothingMore(rest);
    if (seconds < 0) throw std::invalid_argument("Time does not go back.");
    player.Wait(seconds);
    return none;
  }
  if (command == "settle") {
    NothingMore(rest);
    if (!player.Settle()) throw std::runtime_error("Still busy after 10 seconds.");
    return none;
  }
  if (command == "tap") {
    const Vec2 at = Point(rest);
    NothingMore(rest);
    player.Tap(at);
    return none;
  }
  // A node by its path, the end of its path, or a button's name, as the player finds it: `press`
  // taps it, `click` runs its click even where a hidden view keeps it.
  if (command == "press" || command == "click") {
    const std::string target = Trimmed(rest);
    if (target.empty()) throw std::invalid_argument("It needs TARGET.");
    command == "press" ? player.Tap(target) : player.Click(target);
    return none;
  }
  if (command == "down" || command == "move") {
    const int finger = Whole(rest, "ID X Y");
    const Vec2 at = Point(rest);
    NothingMore(rest);
    command == "down" ? player.Down(finger, at) : player.Move(finger, at);
    return none;
  }
  if (command == "up") {
    const int finger = Whole(rest, "ID");
    NothingMore(rest);
    player.Up(finger);
    return none;
  }
  if (command == "back") {
    NothingMore(rest);
    player.Back();
    return none;
  }
  if (command == "type") {
    player.Type(rest);
    return none;
  }
  if (command == "pick") {
    const std::string file = Trimmed(rest);
    // A bare "pick" passes nullopt, which stands for a cancel.
    player.Pick(file.empty() ? std::nullopt : std::optional(file));
    return none;
  }
  if (command == "send") {
    const std::string receiver(Needed(rest, "RECEIVER METHOD"));
    const std::string method(Needed(rest, "RECEIVER METHOD"));
    // The text is whatever is left, spaces included, and may be empty: "send A B c d" sends "c d".
    player.Send(receiver, method, std::string(rest));
    return none;
  }
  if (command == "tree") {
    NothingMore(rest);
    return player.Tree();
  }
  if (command == "shot") {
    const std::string file = Trimmed(rest);
    if (file.empty()) throw std::invalid_argument("It needs FILE.");
    player.Shot(file);
    return none;
  }
  if (command == "draw") {
    const int frames = Whole(rest, "N");
    NothingMore(rest);
    const Player::Timing timing = player.Draw(frames);
    return Json::Object({{"median_ms", timing.medianMs}, {"worst_ms", timing.worstMs}});
  }
  if (command == "prefs") {
    NothingMore(rest);
    return Json::Object({{"prefs", player.Prefs()}});
  }
  if (command == "calls") {
    NothingMore(rest);
    return Json::Object({{"calls", player.Calls()}});
  }
  if (command == "set") {
    const std::string key(Needed(rest, "KEY JSON"));
    std::string error;
    // The whole remainder is parsed, so the JSON may contain spaces, and a text needs its quotes.
    const std::optional<Json> value = Json::Parse(rest, &error);
    if (!value) throw std::invalid_argument(fmt::format("The value is not JSON: {}", error));
    player.Set(key, *value);
    return none;
  }
  if (command == "restart") {
    NothingMore(rest);
    player.Restart();
    return none;
  }
  if (command == "list") {
    NothingMore(rest);
    Json screens = Json::Array();
    for (const std::string& name : player.List()) screens.Add(name);
    return Json::Object({{"screens", std::move(screens)}});
  }
  if (command == "show") {
    const std::string name = Trimmed(rest);
    if (name.empty()) throw std::invalid_argument("It needs NAME.");
    player.Show(name);
    return none;
  }
  throw std::invalid_argument(fmt::format("There is no command \"{}\".", command));
}

}  // namespace mirelune
