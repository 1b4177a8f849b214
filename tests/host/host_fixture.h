// An engine on a manual clock with a host that records every call and answers as it is told.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "host/ports.h"
#include "support/scratch_folder.h"

namespace mirelune {

class FakeHost final : public Host {
 public:
  struct Record {
    std::string className;
    std::string method;
    std::vector<HostValue> args;
  };

  static constexpr const char* AppId = "town.test.game";

  std::set<std::string> missing;             // Classes the host lacks.
  std::map<std::string, HostValue> answers;  // By method name.
  std::vector<Record> calls;

  std::string ApplicationId() const override { return AppId; }
  bool HasClass(const std::string& className) const override {
    return !missing.contains(className);
  }
  HostValue Call(const std::string& className, const std::string& method,
                 const std::vector<HostValue>& args) override {
    calls.push_back({className, method, args});
    const auto answer = answers.find(method);
    return answer == answers.end() ? HostValue() : answer->second;
  }
  void OpenUrl(const std::string&) override {}

  std::vector<Record> Take() { return std::exchange(calls, {}); }
  // The calls of one method, in order.
  std::vector<Record> Of(const std::string& method) const {
    std::vector<Record> found;
    for (const Record& call : calls) {
      if (call.method == method) found.push_back(call);
    }
    return found;
  }
};

// Where the player stands, with a display level of its own.
class Place final : public LevelCataloguePort {
 public:
  Place(int chapter, int level, int displayLevel = 1)
      : chapter(chapter), level(level), displayLevel(displayLevel) {}
  int CurrentChapter() const override { return chapter; }
  int CurrentLevel() const override { return level; }
  void SetCurrentLevel(int, int) override {}
  int GetDisplayLevel() const override { return displayLevel; }
  std::optional<std::string> ChapterTitle(int) const override { return std::nullopt; }
  std::optional<LevelTitle> FindLevelTitle(int, int) const override { return std::nullopt; }
  Sprite MissionIcon(int) const override { return {}; }

 private:
  int chapter, level, displayLevel;
};

// A wallet that counts what the coin fly-in would credit.
class Purse final : public CoinPort, public WalletPort {
 public:
  int coins = 0;
  int hearts = 5;
  bool infinite = true;
  std::vector<int> flown;  // Each fly-in's amount.

  int Coins() const override { return coins; }
  void AddCoins(int amount, Vec2, bool) override {
    flown.push_back(amount);
    coins += amount;
  }
  void OweCoins(int amount) override { owed += amount; }
  void FlyOwedCoins(int amount, Vec2) override {
    flown.push_back(amount);
    PayOwedCoins(amount);
  }
  void PayOwedCoins(int amount) override {
    owed -= amount;
    coins += amount;
  }
  int owed = 0;
  int Hearts() const override { return hearts; }
  bool IsHeartsInfinite() const override { return infinite; }
  void ShowEnergyDialog() override {}
};

// The full name of a host class, as the test host knows it.
inline std::string HostClassNamed(const std::string& suffix) {
  return std::string(FakeHost::AppId) + "." + suffix;
}

class HostTest : public testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;

  HostTest() { Launch(true); }

  // A new run on the same data folder, with or without the host.
  void Launch(bool withHost) {
    engine.reset();
    engine.emplace(
        Platform{clock, random, screen, folder.Path(), withHost ? &host : nullptr, true});
    canvas = Stage::Current().SceneRoot().AddChild("Canvas");
    canvas->Add<Canvas>();
  }

  void Step() {
    clock.Advance(FrameSeconds);
    engine->Frame(false);
  }

  void Wait(double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
  }

  // Delivers a host message, as the host sends it, at the start of the next frame.
  void Send(const std::string& receiver, const std::string& method, const std::string& text = {}) {
    HostMessages::Current().Post(receiver, method, text);
    Step();
  }

  // A component made on its own node of the lasting part of the stage.
  template <class T>
  T& Make(const std::string& name) {
    T& made = Stage::Current().Persistent().AddChild(name).Add<T>();
    Step();
    return made;
  }

  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen({1080, 1920}, 0.25f);
  FakeHost host;
  std::optional<Engine> engine;
  Ref<Node> canvas;
};

}  // namespace mirelune
