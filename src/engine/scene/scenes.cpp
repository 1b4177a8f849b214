/*
 * Queues scene loads and carries them out one at a time. Load checks the name, starts decoding the
 * pictures and adds an entry; Step takes the oldest entry once no pictures are being preloaded,
 * and LoadNow swaps the scene. The caller's SceneLoad shares its state with the queued one, which
 * is how it learns that the load is done.
 */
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

const std::string& SceneLoad::Name() const {
  // Static because a reference is returned, and a refused load has no state to refer to.
  static const std::string none;
  return state ? state->name : none;
}

void Scenes::Prepare(const std::string& name) {
  if (const auto list = pictureLists.find(name); list != pictureLists.end()) {
    for (const std::string& path : list->second()) Content::Current().Preload(path);
  }
}

SceneLoad Scenes::Load(const std::string& name) {
  if (!Exists(name)) return {};
  Prepare(name);
  SceneLoad load;
  load.state = std::make_shared<SceneLoad::State>(SceneLoad::State{.name = name});
  loads.push_back({load, nullptr, {}});
  return load;
}

bool Scenes::Load(const std::string& name, const Object& owner, Action onLoaded) {
  if (!Load(name)) return false;
  // The last entry is the one that the call above has just added.
  loads.back().owner = owner;
  loads.back().onLoaded = std::move(onLoaded);
  return true;
}

bool Scenes::LoadNow(const std::string& name) {
  if (!Exists(name)) return false;
  Stage& stage = Stage::Current();
  stage.ReplaceScene(name);
  // A fresh camera, so the old scene's view does not carry over; only the screen size is kept.
  Camera::Main() = Camera(Camera::Main().ScreenPixels());
  Content::Current().DropStalePictures();
  InstantiateAt("Scenes/" + name, stage.SceneRoot());
  return true;
}

void Scenes::Step() {
  if (loads.empty() || Content::Current().IsPreloading()) return;
  // Taken off the queue before the scene is built, since building may ask for another load and so
  // move the entries of `loads`.
  const PendingLoad pending = std::move(loads.front());
  loads.erase(loads.begin());
  LoadNow(pending.load.Name());
  pending.load.state->done = true;
  if (pending.owner) {
    Tasks::After(*pending.owner, 0, pending.onLoaded, TimeKind::Real);
  } else if (pending.onLoaded) {
    Log("The scene \"{}\" was loaded for an owner that has gone, which is not told",
        pending.load.Name());
  }
}

}  // namespace mirelune
