// Loads the scenes, which are the templates under "Scenes/", without holding up a frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

class Scenes {
 public:
  // Gives the content paths of the pictures that a scene is about to show.
  using PictureList = std::function<std::vector<std::string>()>;

  static Scenes& Current();

  bool Exists(const std::string& name) const;
  const std::string& ActiveName() const;

  // These pictures are decoded off the main thread before the scene is built.
  void SetPictures(std::string name, PictureList pictures);

  // Replaces the active scene on a later frame; once the new one has started, runs `onLoaded`.
  // An unknown name is logged, changes nothing and gives false.
  bool Load(const std::string& name, const Object& owner, Action onLoaded);
  bool LoadNow(const std::string& name);

  bool Busy() const { return !loads.empty(); }
  void Step();

 private:
  struct PendingLoad {
    std::string name;
    Ref<const Object> owner;
    Action onLoaded;
  };

  std::map<std::string, PictureList> pictureLists;
  std::vector<PendingLoad> loads;
};

}  // namespace mirelune
