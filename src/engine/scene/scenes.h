// Loads the scenes, which are the templates under "Scenes/", without holding up a frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

// Word of one scene on its way in. The load belongs to the scenes, not to whoever asked for it,
// so it goes on when the scene that asked is replaced; a copy may be kept and asked each frame.
class SceneLoad {
 public:
  SceneLoad() = default;

  // False for a load that was refused.
  explicit operator bool() const { return state != nullptr; }
  // The new scene has been built and started.
  bool IsDone() const { return state && state->done; }
  const std::string& Name() const;

 private:
  friend class Scenes;
  struct State {
    std::string name;
    bool done = false;
  };

  std::shared_ptr<State> state;
};

class Scenes {
 public:
  // Gives the content paths of the pictures that a scene is about to show.
  using PictureList = std::function<std::vector<std::string>()>;

  static Scenes& Current();

  bool Exists(const std::string& name) const;
  const std::string& ActiveName() const;

  // These pictures are decoded off the main thread before the scene is built.
  void SetPictures(std::string name, PictureList pictures);
  // Starts decoding the scene's pictures now, ahead of a load asked for later.
  void Prepare(const std::string& name);

  // Replaces the active scene on a later frame; loads run in the order asked. An unknown name is
  // logged, changes nothing and gives a refused load.
  SceneLoad Load(const std::string& name);
  // The same; once the new scene has started, runs `onLoaded` unless `owner` has gone. An owner
  // in the scene being left goes with it, so the load then happens without the call, and says so
  // in the log: give an owner that outlives scenes, or poll the load instead.
  bool Load(const std::string& name, const Object& owner, Action onLoaded);
  bool LoadNow(const std::string& name);

  bool Busy() const { return !loads.empty(); }
  void Step();

 private:
  struct PendingLoad {
    SceneLoad load;
    Ref<const Object> owner;
    Action onLoaded;
  };

  std::map<std::string, PictureList> pictureLists;
  std::vector<PendingLoad> loads;
};

}  // namespace mirelune
