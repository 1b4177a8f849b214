// A piece of behaviour on a node.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/wiring.h"

namespace mirelune {

class Graphic;
class Node;
struct Inherited;

class Component : public Object {
 public:
  Node& Owner() const { return *node; }
  std::string ClassName() const;

  // A disabled component is not updated or drawn, and takes no pointer events.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  // Takes this component off its node, which stays.
  void Remove();

  int Hidings() const override;

  // For the engine's walks through the tree.
  virtual Graphic* AsGraphic() { return nullptr; }
  virtual void Bequeath(Inherited&) const {}
  virtual void OnLayout() {}

 protected:
  // The component has just been put on its node; its template may be unfinished.
  virtual void OnAttach() {}
  // Once, when its template is whole and its node is first shown.
  virtual void OnCreate() {}
  // Each time it is shown, and each time it is hidden.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first update and after its creator's call has returned.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  // Once, and only after OnCreate. Refs to it already read as empty.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Stage;

  // Runs whichever of OnCreate, OnEnable and OnDisable is due.
  void Refresh();
  void SayFarewell();

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool shown = false;
  bool started = false;
};

}  // namespace mirelune
