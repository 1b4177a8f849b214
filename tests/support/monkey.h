// A player with no idea of the game: taps anywhere or on what takes taps, drags, pinches, presses
// back, sends the host's messages and restarts, at random but from a seed. Between its bursts it
// makes for the home screen the way a lost player would, and tells whether it got there. After
// each thing it does it looks at every list on screen, which shows no level twice.
#pragma once

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "drive/player.h"
#include "engine/data/random.h"
#include "engine/scene/stage.h"
#include "support/shown_twice.h"

namespace mirelune {

class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed, Vec2 screen)
      : player(player), random(seed), screen(screen) {}

  int Events() const { return events; }
  // A level shown twice in one list, each with the events that led there.
  const std::vector<std::string>& Repeats() const { return repeats; }

  // The last events, oldest first, to tell how the game got where it is.
  std::string Recent() const {
    std::string lines;
    for (const std::string& line : recent) lines += line + "\n";
    return lines;
  }

  // `count` events, each followed by a short wait of game time.
  void Play(int count) {
    for (int i = 0; i < count; ++i) {
      Once();
      ++events;
      if (player.HasQuit()) player.Restart();
      const float pause = random.Range(0.02f, 0.8f);
      Note(fmt::format("  wait {:.2f}", pause));
      player.Wait(pause);
      LookAtTheLists();
    }
  }

  // Back, and the buttons a player would take for a way out, until the home screen stands with
  // no dialog over it. False when that does not happen.
  bool MakeForHome(int tries = 60) {
    for (int i = 0; i < tries; ++i) {
      if (player.HasQuit()) player.Restart();
      player.Wait(0.6);
      // Transfers run on real time, however fast the game's clock goes.
      player.Settle(20);
      const Json tree = player.Tree();
      if (tree["scene"].AsString() == "Home" && tree["dialogs"].Items().empty()) return true;
      const std::string way = WayOut(tree);
      if (i % 3 != 2 || way.empty()) {
        player.Back();
      } else {
        player.Tap(way);
      }
      player.Wait(0.8);
    }
    return false;
  }

 private:
  static constexpr int Finger = 11;
  static constexpr int SecondFinger = 12;

  static std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  }

  static std::string NameOf(const Json& node) {
    const std::string path = node["path"].AsString();
    return path.substr(path.rfind('/') + 1);
  }

  // What takes taps now, by name.
  static std::vector<std::string> Buttons(const Json& tree) {
    std::vector<std::string> names;
    for (const Json& node : tree["nodes"].Items()) {
      if (node["button"].AsBool()) names.push_back(node["path"].AsString());
    }
    return names;
  }

  // The button whose name most promises a way home; quitting the game is no way home.
  static std::string WayOut(const Json& tree) {
    static constexpr std::array<std::string_view, 8> Promises = {
        "home", "back", "close", "cancel", "continue", "skip", "ok", "next"};
    std::string best;
    std::size_t bestRank = Promises.size();
    for (const Json& node : tree["nodes"].Items()) {
      if (!node["button"].AsBool()) continue;
      const std::string name = Lower(NameOf(node));
      if (name.find("quit") != std::string::npos) continue;
      for (std::size_t rank = 0; rank < bestRank; ++rank) {
        if (name.find(Promises[rank]) == std::string::npos) continue;
        best = node["path"].AsString();
        bestRank = rank;
      }
    }
    return best;
  }

  Vec2 AnyPoint() { return {random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)}; }

  void Note(std::string line) {
    recent.push_back(std::move(line));
    if (recent.size() > 80) recent.pop_front();
  }

  void LookAtTheLists() {
    for (std::string& line : ShownTwice(Stage::Current().Root())) {
      if (repeats.size() < 5) repeats.push_back(std::move(line) + "\n" + Recent());
    }
  }

  void Tap(Vec2 at) {
    Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    player.Tap(at);
  }

  void Once() {
    const int roll = random.Range(0, 1000);
    if (roll < 450) {
      Tap(AnyPoint());
    } else if (roll < 780) {
      const std::vector<std::string> buttons = Buttons(player.Tree());
      if (buttons.empty()) return Tap(AnyPoint());
      const std::string& button = buttons[random.Range(0, static_cast<int>(buttons.size()))];
      Note("tap " + button);
      player.Tap(button);
    } else if (roll < 880) {
      Drag();
    } else if (roll < 920) {
      Pinch();
    } else if (roll < 965) {
      Note("back");
      player.Back();
    } else if (roll < 998) {
      Message();
    } else {
      Note("restart");
      player.Restart();
    }
  }

  void Drag() {
    Vec2 at = AnyPoint();
    Note(fmt::format("drag from {:.0f} {:.0f}", at.x, at.y));
    player.Down(Finger, at);
    for (int step = random.Range(1, 8); step > 0; --step) {
      at = at + Vec2(random.Range(-200.0f, 200.0f), random.Range(-200.0f, 200.0f));
      player.Move(Finger, at);
      player.Wait(1.0 / 60);
    }
    // Sometimes a finger is left down while the game goes on.
    if (random.Range(0, 10) > 0) player.Up(Finger);
  }

  void Pinch() {
    const Vec2 middle = AnyPoint();
    Note(fmt::format("pinch at {:.0f} {:.0f}", middle.x, middle.y));
    const float from = random.Range(20.0f, 300.0f);
    const float to = random.Range(20.0f, 300.0f);
    player.Down(Finger, middle - Vec2(from, 0));
    player.Down(SecondFinger, middle + Vec2(from, 0));
    for (int step = 1; step <= 6; ++step) {
      const float spread = from + (to - from) * step / 6;
      player.Move(Finger, middle - Vec2(spread, 0));
      player.Move(SecondFinger, middle + Vec2(spread, 0));
    }
    player.Up(SecondFinger);
    player.Up(Finger);
  }

  // The host's messages, with sound and unsound texts. A video's start stops the game's clock
  // until its end, so the two come as a pair, as the host sends them.
  void Message() {
    if (random.Range(0, 10) == 0) {
      Note("a video shown and closed");
      player.Send("AndroidAdBridge", "OnVideoShown");
      player.Wait(random.Range(0.1f, 3.0f));
      player.Send("AndroidAdBridge", "OnVideoClosed");
      return;
    }
    struct Sent {
      const char* receiver;
      const char* method;
    };
    static constexpr std::array<Sent, 13> Methods = {{
        {"AndroidAdBridge", "OnAdLoaded"},
        {"AndroidAdBridge", "OnAdRewarded"},
        {"AndroidAdBridge", "OnAdClosed"},
        {"AndroidAdBridge", "OnAdFailure"},
        {"AndroidAdBridge", "OnVideoClosed"},
        {"AndroidAdBridge", "OnReUpdate"},
        {"AndroidAdBridge", "OnTimestampSynced"},
        {"AppStartBridge", "HandleOpenURL"},
        {"AppStartBridge", "OnReferKeywordReceived"},
        {"DeepLink", "OpenLevel"},
        {"GiftCodeMonitor", "OnGiftCodeVerificationCallback"},
        {"GiftCodeMonitor", "OnGiftCodeVerificationError"},
        {"PhotoEditorController", "OnCompressed"},
    }};
    static constexpr std::array<const char*, 10> Texts = {
        "",
        "1",
        "rewarded",
        "mirelune://giftcode?code=WELCOME",
        "mirelune://level?id=1",
        "mirelune://share/level/42",
        "{\"code\":\"WELCOME\",\"coins\":50}",
        "{not json",
        "1798500000",
        "\xff\xfe broken \xc3",
    };
    const Sent& sent = Methods[random.Range(0, static_cast<int>(Methods.size()))];
    const char* text = Texts[random.Range(0, static_cast<int>(Texts.size()))];
    Note(fmt::format("send {} {} {}", sent.receiver, sent.method, text));
    player.Send(sent.receiver, sent.method, text);
  }

  Player& player;
  Random random;
  Vec2 screen;
  int events = 0;
  std::deque<std::string> recent;
  std::vector<std::string> repeats;
};

}  // namespace mirelune
