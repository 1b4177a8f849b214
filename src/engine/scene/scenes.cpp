#include "engine/scene/scenes.h"

#include "engine/core/tasks.h"
#include "engine/data/log.h"
#include "engine/draw/content.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace mirelune {

bool Scenes::Exists(const std::string& name) const {
  if (Templates::Current().Find("Scenes/" + name)) return true;
  Log("There is no scene \"{}\"", name);
  return false;
}

const std::string& Scenes::ActiveName() const { return Stage::Current().SceneRoot().name; }

void Scenes::SetPictures(std::string name, PictureList pictures) {
  pictureLists[std::move(name)] = std::move(pictures);
}

bool Scenes::Load(const std::string& name, const Object& owner, Action onLoaded) {
  if (!Exists(name)) return false;
  if (const auto list = pictureLists.find(name); list != pictureLists.end()) {
    for (const std::string& path : list->second()) Content::Current().Preload(path);
  }
  loads.push_back({name, owner, std::move(onLoaded)});
  return true;
}

bool Scenes::LoadNow(const std::string& name) {
  if (!Exists(name)) return false;
  Stage& stage = Stage::Current();
  stage.ReplaceScene(name);
  Camera::Main() = Camera(Camera::Main().ScreenPixels());
  Content::Current().DropStalePictures();
  InstantiateAt("Scenes/" + name, stage.SceneRoot());
  return true;
}

void Scenes::Step() {
  if (loads.empty() || Content::Current().IsPreloading()) return;
  const PendingLoad load = std::move(loads.front());
  loads.erase(loads.begin());
  LoadNow(load.name);
  if (load.owner) Tasks::After(*load.owner, 0, load.onLoaded, TimeKind::Real);
}

}  // namespace mirelune
