/*
 * Keeps the tree of nodes, in which each parent owns its children by unique_ptr and a move or
 * removal takes the pointer out with Detach and hands it on. SetParent and SetActive compare
 * IsShown before and after, and only a real change goes down the tree through ShownChanged, which
 * refreshes the components. Destroy marks the whole subtree and then hands it to the stage, which
 * owns it until it is freed.
 */
#include "engine/scene/node.h"

#include "engine/scene/stage.h"

namespace mirelune {

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent = this;
  // A child added to a destroyed node is born destroyed, so it can never count as shown.
  if (!IsAlive()) child.MarkDestroyed();
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::FindBelow(std::string_view wanted) const {
  for (const auto& child : children) {
    // Depth first: a match deep under the first child wins over a second child that matches
    // directly.
    if (Node* found = child->name == wanted ? child.get() : child->FindBelow(wanted)) return found;
  }
  return nullptr;
}

Node* Node::NeedChild(std::string_view childName) const {
  Node* found = FindChild(childName);
  if (!found) ReportMissingNode(*this, childName, "under");
  return found;
}

Node* Node::NeedBelow(std::string_view wanted) const {
  Node* found = FindBelow(wanted);
  if (!found) ReportMissingNode(*this, wanted, "below");
  return found;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
  // The top of the tree is left out: a Button in Home under the root gives "Home/Button", and the
  // root alone gives its own name.
  return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Node::SetParent(Node& newParent, bool keepPlace) {
  // IsWithin counts the node itself, so this refuses both a node as its own parent and a parent
  // from its own subtree, either of which would close the tree into a loop.
  if (!IsAlive() || newParent.IsWithin(*this)) return;
  if (!newParent.IsAlive()) return Destroy();

  const bool wasShown = IsShown();
  // Leads from the old parent's space to the new one's. It and the position are taken before the
  // move, as both read the current parent. From a parent at scale 2 to one at scale 1, the axes
  // have length 2, so a node's scale of 1 becomes 2.
  const Affine change = newParent.ToWorld().Inverse() * parent->ToWorld();
  const Vec2 position = change(LocalPosition());
  newParent.children.push_back(Detach());
  parent = &newParent;
  if (keepPlace && change.Determinant() != 0) {
    SetLocalPosition(position);
    scale = scale * Vec2(change.xAxis.Length(), change.yAxis.Length());
    rotation.z += change.xAxis.Angle();
  }
  if (wasShown != IsShown()) ShownChanged(!wasShown);
}

int Node::SiblingIndex() const {
  // Needs a parent whose list still holds this node; after Detach the search would give the list's
  // length instead.
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent->children;
  // The count is read after Detach, so it leaves this node out: among 4 siblings, index 9 is
  // clamped to 3, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool Node::IsShown() const { return active && IsAlive() && (!parent || parent->IsShown()); }

void Node::SetActive(bool on) {
  const bool wasShown = IsShown();
  active = on;
  if (wasShown != IsShown()) ShownChanged(!wasShown);
}

void Node::Destroy() {
  if (!IsAlive()) return;
  std::vector<Component*> ended;
  // All are marked before the first farewell, so none runs while part of the subtree still counts
  // as alive. The raw pointers in `ended` hold because the buried node still owns its components.
  MarkTreeDestroyed(ended);
  Stage::Current().Bury(Detach());
  for (Component* component : ended) component->SayFarewell();
}

void Node::DestroyChildren() {
  // Walks a copy, since each Destroy erases a child from `children`.
  for (Node* child : Children()) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  if (!IsAlive()) attached.MarkDestroyed();
  attached.OnAttach();
  attached.Refresh();
  return attached;
}

void Node::ForEach(const std::function<void(const Node&)>& visit) const {
  visit(*this);
  for (const auto& child : children) child->ForEach(visit);
}

void Node::ShownChanged(bool nowShown) {
  if (!nowShown) ++hidings;
  // By index, since a component may add another.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
  for (Node* child : Children()) {
    // An inactive child was hidden before and still is, so nothing changes for it or below it.
    if (child->active) child->ShownChanged(nowShown);
  }
}

// `parent` is left as it is: a destroyed node can tell where it stood until it is freed.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::MarkTreeDestroyed(std::vector<Component*>& ended) {
  MarkDestroyed();
  for (const auto& component : components) {
    component->MarkDestroyed();
    ended.push_back(component.get());
  }
  for (const auto& child : children) child->MarkTreeDestroyed(ended);
}

}  // namespace mirelune
