// A bare engine on a manual clock whose content is a small catalogue of the test's own, so that
// the rules are tested apart from the story.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas.h"
#include "foundation/settings/player_prefs.h"
#include "support/scratch_folder.h"

namespace mirelune {

// A host that has every class, notes what the game tells it and answers as it is told.
class RecordingHost final : public Host {
 public:
  std::string ApplicationId() const override { return "test"; }
  bool HasClass(const std::string&) const override { return true; }
  HostValue Call(const std::string&, const std::string& method,
                 const std::vector<HostValue>& args) override {
    calls.emplace_back(method, args.empty() ? HostValue() : args.front());
    const auto answer = answers.find(method);
    return answer == answers.end() ? HostValue() : answer->second;
  }
  void OpenUrl(const std::string&) override {}

  // The calls of one method, by their first argument.
  std::vector<HostValue> Told(const std::string& method) const {
    std::vector<HostValue> told;
    for (const auto& [name, value] : calls) {
      if (name == method) told.push_back(value);
    }
    return told;
  }

  std::vector<std::pair<std::string, HostValue>> calls;
  std::map<std::string, HostValue> answers;  // By method name.
};

class CatalogTest : public testing::Test {
 public:
  ~CatalogTest() override { engine.reset(); }

 protected:
  static constexpr double FrameSeconds = 1.0 / 60;

  CatalogTest() {
    std::filesystem::create_directories(content / "Levels");
    // Three chapters of 2, 3 and 2 slots; level 12 carries a clue on its third difference.
    WriteDocument("authors", R"([{"level": 11, "author": "A. Painter", "url": "https://x.org"}])");
    WriteDocument("levels", R"({"levels": [
      {"id": 11}, {"id": 12, "clues": [{"order": 3, "key": "cap", "puzzleDialog": "CapDialog"}]},
      {"id": 13}, {"id": 21}, {"id": 22}, {"id": 31}, {"id": 32}]})");
    WriteDocument("chapters", R"({"chapters": [
      {"title": "One", "levels": [[0, 11], [0, 12]]},
      {"title": "Two", "levels": [[0, 21], [1, 22], [0, 13]]},
      {"title": "Three", "levels": [[0, 31], [0, 32]]}]})");
    WriteDocument("newmode_levels", R"({"levels": []})");
    Start();
  }

  void WriteDocument(const std::string& path, const std::string& text) {
    std::ofstream(content / (path + ".json")) << text;
  }

  // A level template whose differences lie at these places.
  void WriteTemplate(int levelId, const std::vector<Vec2>& places, const char* suffix = "") {
    std::string items;
    for (Vec2 place : places) {
      items += fmt::format(R"({}{{"x": {}, "y": {}, "width": 40, "height": 40, )"
                           R"("anotherSprite": "Levels/Level_{:03}/1"}})",
                           items.empty() ? "" : ",", place.x, place.y, levelId);
    }
    WriteDocument(fmt::format("Levels/Level_{:03}{}", levelId, suffix),
                  fmt::format(R"({{"diffItems": [{}]}})", items));
  }

  // A new run on the same data folder, as after quitting the game.
  void Start() {
    engine.reset();
    engine.emplace(Platform{clock, random, screen, data.Path(), &host, true, content.string()});
    Stage::Current().SceneRoot().AddChild("Canvas").Add<Canvas>();
  }

  void Step(double seconds = FrameSeconds) {
    clock.Advance(seconds);
    engine->Frame(false);
  }

  void Wait(double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
  }

  std::string ReadData(const std::string& name) {
    std::ifstream file(data / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void WriteData(const std::string& name, const std::string& text) {
    std::ofstream(data / name) << text;
  }

  static LevelManager& Catalogue() { return LevelManager::Instance(); }

  ScratchFolder data;
  ScratchFolder contentFolder;
  std::filesystem::path content{contentFolder.Path()};
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen(Canvas::ReferenceResolution, 0.25f);
  RecordingHost host;
  std::optional<Engine> engine;
};

}  // namespace mirelune
