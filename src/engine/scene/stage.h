// The tree of everything that exists, and the life cycle of its components.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

class Stage {
 public:
  Stage();

  static Stage& Current();

  Node& Root() { return root; }
  // The top of the active scene: what is put here ends with the scene.
  Node& SceneRoot() { return *scene; }
  // What is put here outlives scene changes.
  Node& Persistent() { return *persistent; }

  // Destroys the scene and leaves an empty one of the given name.
  void ReplaceScene(std::string name);

  // Holds every OnCreate back until `build` has returned, and the builds around it too.
  Node& BuildWhole(const std::function<Node&()>& build);

  void RunStarts();
  void RunUpdates() { RunOnStarted(&Component::OnUpdate); }
  void RunLateUpdates() { RunOnStarted(&Component::OnLateUpdate); }
  void FreeDestroyed();

  // Each part that wiring looked for and did not find, in the log's words.
  std::vector<std::string> unwired;

 private:
  friend class Component;
  friend class Node;

  bool HoldsBack(Component& component);
  void Enlist(Component& component);
  void Bury(std::unique_ptr<Node> node) { buried.push_back(std::move(node)); }
  void RunOnStarted(void (Component::*step)());

  Node root{"Stage"};
  Node* scene;
  Node* persistent;
  int openBuilds = 0;
  std::vector<Ref<Component>> heldBack;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> running;
  std::vector<std::unique_ptr<Node>> buried;
};

}  // namespace mirelune
