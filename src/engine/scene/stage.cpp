/*
 * Takes components from creation through starts and updates to being freed. Enlist puts each on
 * two lists: `unstarted`, which it leaves once started, and `running`, which the update passes
 * walk.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/ui/layout.h"

namespace mirelune {

Stage::Stage() : scene(&root.AddChild("")), persistent(&root.AddChild("Persistent")) {}

void Stage::ReplaceScene(std::string name) {
  scene->Destroy();
  scene = &root.AddChild(std::move(name));
  // First among the root's children, so the persistent nodes are drawn over the scene.
  scene->SetSiblingIndex(0);
}

Node& Stage::BuildWhole(const std::function<Node&()>& build) {
  ++openBuilds;
  Node& built = build();
  // Only the outermost build goes on: an inner one brings the count from 2 to 1 and returns.
  if (--openBuilds > 0) return built;

  LayOutNow(built);
  // The list is emptied before the loop, as a refresh may build more and add to `heldBack`.
  for (const Ref<Component>& component : std::exchange(heldBack, {})) {
    if (component) component->Refresh();
  }
  return built;
}

bool Stage::HoldsBack(Component& component) {
  if (openBuilds > 0) heldBack.emplace_back(component);
  return openBuilds > 0;
}

void Stage::Enlist(Component& component) {
  unstarted.emplace_back(component);
  running.emplace_back(component);
}

void Stage::RunStarts() {
  // A start may make or show other components; they start in this frame too.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
      Component* component = unstarted[i];
      if (!component || component->started || !component->shown) continue;
      // Set before OnStart, so that a nested pass cannot start it twice.
      component->started = again = true;
      component->OnStart();
    }
    std::erase_if(unstarted, [](const Component* waiting) { return !waiting || waiting->started; });
  }
}

void Stage::RunOnStarted(void (Component::*step)()) {
  // The count is fixed beforehand: components enlisted during a pass wait for the next one.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Component* component = running[i];
    if (component && component->started && component->shown) (component->*step)();
  }
}

void Stage::FreeDestroyed() {
  if (buried.empty()) return;
  std::erase(running, nullptr);
  buried.clear();
}

}  // namespace mirelune
