/*
 * Builds objects that last for the whole run, each a named node with one component on it. Two of
 * them need data as well: the loader gets the paths of the templates to make, and the sound
 * manager gets the paths of its clips. The others are bare, so their behaviour comes from the
 * component alone.
 */
#include "templates/foundation/run_objects.h"

#include "foundation/net/web_image_download_manager.h"
#include "foundation/scenes/dont_destroy_loader.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/count_down_center.h"
#include "foundation/time/sync_time.h"

namespace mirelune {
namespace {

// Clip("click") gives "Sounds/click.ogg"; callers pass the bare name, with neither folder nor
// ending.
std::string Clip(const std::string& name) { return "Sounds/" + name + ".ogg"; }

}  // namespace

Node& MakeDontDestroyLoader(Node& parent) {
  Node& node = parent.AddChild("DontDestroyLoader");
  // These are template paths, and nothing is made from them here. Each must match the path its
  // builder is registered under, as RegisterHostTemplates does for AndroidAdBridge,
  // GiftCodeMonitor, AppStartBridge and DeepLink.
  node.Add<DontDestroyLoader>().templates = {
      "Prefabs/TransitionHelper",
      "Prefabs/SoundManager",
      "Prefabs/SyncTime",
      "Prefabs/CountDownCenter",
      "Prefabs/TipController",
      "Prefabs/AndroidAdBridge",
      "Prefabs/GiftCodeMonitor",
      "Prefabs/AppStartBridge",
      "Prefabs/DeepLink",
      "Prefabs/StoryAssetsManager",
      "Prefabs/WebImageDownloadManager",
  };
  return node;
}

Node& MakeTransitionHelper(Node& parent) {
  Node& node = parent.AddChild("TransitionHelper");
  node.Add<TransitionHelper>();
  return node;
}

Node& MakeSoundManager(Node& parent) {
  Node& node = parent.AddChild("SoundManager");
  SoundManager& sound = node.Add<SoundManager>();
  sound.homeBGM = Clip("home_music");
  sound.levelBGM = Clip("level_music");
  sound.clickClip = Clip("click");
  sound.hintClip = Clip("hint");
  sound.rightClip = Clip("right");
  sound.wrongClip = Clip("wrong");
  sound.failClip = Clip("fail");
  sound.winClip = Clip("win");
  sound.countDownClip = Clip("count_down");
  sound.spinClip = Clip("spin");
  sound.spinFinishClip = Clip("spin_finish");
  sound.starCollect = Clip("star_collect");
  sound.consumeHeart = Clip("consume_heart");
  sound.consumeHeartDrop = Clip("consume_heart_drop");
  // Order matters: position 0 holds star_1 and position 2 holds star_3, and progressStars is
  // ordered the same way.
  sound.stars = {Clip("star_1"), Clip("star_2"), Clip("star_3")};
  sound.progressStars = {Clip("progress_star_1"), Clip("progress_star_2"), Clip("progress_star_3")};
  return node;
}

Node& MakeSyncTime(Node& parent) {
  Node& node = parent.AddChild("SyncTime");
  node.Add<SyncTime>();
  return node;
}

Node& MakeCountDownCenter(Node& parent) {
  Node& node = parent.AddChild("CountDownCenter");
  node.Add<CountDownCenter>();
  return node;
}

Node& MakeWebImageDownloadManager(Node& parent) {
  Node& node = parent.AddChild("WebImageDownloadManager");
  node.Add<WebImageDownloadManager>();
  return node;
}

}  // namespace mirelune
