// The whole game on a scratch data folder, driven as a player would, with what the story's tests
// look at: the analytics events sent, the effects heard and the music playing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "support/scratch_folder.h"

namespace mirelune {

class StoryTest : public testing::Test {
 protected:
  static constexpr double Settling = 2.5;  // A scene change, an intro or a dialog's slide.

  // The day's reward of a first start is taken, unless the test looks at it.
  void Start(LaunchOptions options = {}, bool takeReward = true) {
    Launch(std::move(options));
    player->Wait(Settling);
    if (takeReward) TakeReward();
  }

  // The game as it comes up, its first scene still behind the scene change's overlay.
  void Launch(LaunchOptions options = {}) {
    options.data = folder.Path();
    if (!hostConfig.empty()) {
      WriteFileDurably(folder / "host.json", hostConfig);
      options.hostConfig = folder / "host.json";
    }
    player.reset();  // One run at a time on a data folder.
    player = std::make_unique<Player>(Player::Setup{.options = options, .scale = 0.25f});
  }

  void TakeReward() {
    if (player->TopDialog() != "RewardDialog") return;
    player->Back();
    player->Wait(Settling);
  }

  // Stores settings before the game reads them, as an earlier run would have left them.
  void StartWith(const std::vector<std::pair<std::string, Json>>& settings,
                 LaunchOptions options = {}) {
    Start(std::move(options));
    for (const auto& [key, value] : settings) player->Set(key, value);
    player->Restart();
    player->Wait(Settling);
    TakeEvents();
  }

  int Pref(const std::string& key, int fallback = 0) {
    const Json prefs = player->Prefs();
    return prefs.Has(key) ? prefs[key].AsInt() : fallback;
  }

  // The user-behaviour events sent since last asked, in order.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    const std::string text = ReadFile(folder / "analytics.jsonl").value_or("");
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::optional<Json> event = Json::Parse(text.substr(start, end - start));
      if (line++ >= eventsSeen && event && (*event)["channel"].AsString() == "named_event") {
        names.push_back((*event)["name"].AsString());
      }
      start = end + 1;
    }
    eventsSeen = line;
    return names;
  }

  // The files of the effects heard since last asked.
  std::vector<std::string> TakeEffects() {
    std::vector<std::string> files;
    for (const Audio::Effect& effect : player->Game().GetEngine().audio.TakePlayed()) {
      files.push_back(effect.file);
    }
    return files;
  }
  std::string Music() { return player->Game().GetEngine().audio.Loop(); }

  // The one component of that type in the scene, or none.
  template <class T>
  T* Find() {
    return Stage::Current().SceneRoot().GetInChildren<T>();
  }

  // Goes to a scene by its route, as a button would, and waits until it stands.
  void Go(const std::function<void()>& route) {
    route();
    player->Wait(Settling);
  }

  ScratchFolder folder;
  std::string hostConfig;  // JSON for the stand-in host, when a test needs its own.
  std::unique_ptr<Player> player;

 private:
  int eventsSeen = 0;
};

}  // namespace mirelune
