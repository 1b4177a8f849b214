// Every file of a played data folder damaged in turn, as a full disk, a cut power or a stray
// program might leave it: cut short, emptied, or filled with noise. The game still starts to its
// home screen, and every other file stays as an undamaged start leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "catalog/levels/level_manager.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/data/random.h"
#include "engine/scene/stage.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

constexpr double StartsAt = 1'798'500'000;  // Every start in this file begins at the same moment.

Player::Setup SetupFor(const std::string& folder) {
  return {.options = {.data = folder}, .seed = 7, .scale = 0.25f, .startsAt = StartsAt};
}

// The data folder's files by name, without the lock, which only says that a copy is running.
Contents Read(const std::string& folder) {
  Contents contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == ".lock") continue;
    contents[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path()).value_or("");
  }
  return contents;
}

void Write(const std::string& folder, const Contents& contents) {
  for (const auto& [name, bytes] : contents) {
    fs::create_directories(fs::path(folder / fs::path(name)).parent_path());
    ASSERT_TRUE(WriteFileDurably((fs::path(folder) / name).string(), bytes));
  }
}

// A first start that wins the first level and quits: settings, progress, records and the host's
// state all on disk.
Contents PlayedFolder() {
  ScratchFolder folder;
  {
    Player player(SetupFor(folder.Path()));
    player.Wait(2.5);
    if (player.Sees("Close")) player.Tap("Close");  // The day's reward.
    player.Wait(2);
    player.Tap("playButton");
    player.Wait(2);
    GameController* game = Stage::Current().SceneRoot().GetInChildren<GameController>();
    if (!game) return {};
    PictureArea& area = *game->gameArea->downArea;
    for (int i = 0; i < 40 && area.IsBlocked(); ++i) {
      if (player.Sees("OnSkip")) player.Tap("OnSkip");
      player.Wait(0.5);
    }
    for (PictureAnswer* answer : std::vector(area.answers)) {
      player.Tap(player.FromScreen(area.PictureToScreen(answer->Position)));
      player.Wait(0.3);
    }
    player.Wait(3.5);
    if (LevelManager::Instance().PassedLevel() != 1) return {};
  }
  return Read(folder.Path());
}

// What one start on a copy of `before` reaches, and leaves behind.
struct Start {
  std::string scene;
  Contents after;
};

Start StartOn(const Contents& before) {
  ScratchFolder folder;
  Write(folder.Path(), before);
  Start start;
  {
    Player player(SetupFor(folder.Path()));
    player.Wait(3);
    start.scene = player.Scene();
  }
  start.after = Read(folder.Path());
  return start;
}

enum class Damage { CutShort, Emptied, Noise };

std::string Damaged(const std::string& bytes, Damage damage, Random& random) {
  switch (damage) {
    case Damage::CutShort:
      return bytes.substr(0, bytes.size() / 2);
    case Damage::Emptied:
      return {};
    case Damage::Noise: {
      std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
      for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
      return noise;
    }
  }
  return bytes;
}

TEST(DamagedFiles, TheGameStartsOverAnyDamagedFileAndTheOthersStand) {
  const Contents played = PlayedFolder();
  ASSERT_GE(played.size(), 3u) << "the first level was not won";
  const Start undamaged = StartOn(played);
  ASSERT_EQ(undamaged.scene, "Home");

  Random random(3);
  for (const auto& [name, bytes] : played) {
    for (const Damage damage : {Damage::CutShort, Damage::Emptied, Damage::Noise}) {
      SCOPED_TRACE(name + " damaged in way " + std::to_string(static_cast<int>(damage)));
      Contents before = played;
      before[name] = Damaged(bytes, damage, random);
      const Start start = StartOn(before);
      EXPECT_EQ(start.scene, "Home");
      for (const auto& [other, expected] : undamaged.after) {
        if (other == name || other.starts_with(name + ".")) continue;
        const auto found = start.after.find(other);
        ASSERT_NE(found, start.after.end()) << other << " is gone";
        EXPECT_EQ(found->second, expected) << other << " changed";
      }
    }
  }
}

}  // namespace
}  // namespace mirelune
