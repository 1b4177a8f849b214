// A template is a function that builds a piece of the tree. Most are found by content path.
#pragma once

#include <map>

#include "engine/scene/node.h"

namespace mirelune {

using Template = std::function<Node&(Node& parent)>;

class Templates {
 public:
  static Templates& Current();

  void Add(std::string path, Template build) { byPath[std::move(path)] = std::move(build); }
  // None when nothing is registered under the path.
  const Template* Find(const std::string& path) const;
  // The names under a folder such as "Dialogs/", without it.
  std::vector<std::string> NamesUnder(std::string_view folder) const;

 private:
  std::map<std::string, Template> byPath;
};

// Builds the template whole, lays it out, and then runs the creation steps of what it made.
Node& Instantiate(const Template& build, Node& parent);

// The same, giving the component of that type on the template's top node.
template <class T>
T& Instantiate(const Template& build, Node& parent) {
  return *Ref<T>(Instantiate(build, parent).Get<T>());
}

// The same by content path. An unknown path is logged and gives none.
Node* InstantiateAt(const std::string& path, Node& parent);

template <class T>
T* InstantiateAt(const std::string& path, Node& parent) {
  Node* node = InstantiateAt(path, parent);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace mirelune
