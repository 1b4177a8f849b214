// Small shared helpers: fade groups, a button's inner picture, list operations, range tests,
// position setters and the screen-edge test.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/device.h"
#include "engine/draw/sprite.h"

namespace mirelune {

class Node;
class Tween;

class CustomUtil {
 public:
  // On the node's fade group; nothing happens when it has none.
  static void SetGroupAlpha(Node& node, float alpha);
  // None when the node has no fade group.
  static Tween* DoGroupFade(Node& node, float alpha, float duration);
  // The picture of the image on the button's child named "Image".
  static void SetButtonImg(Node& button, const Sprite& sprite);

  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  // The list must not be empty.
  template <class T>
  static std::vector<T>& RemoveFirst(std::vector<T>& list) {
    list.erase(list.begin());
    return list;
  }
  template <class T>
  static std::vector<T>& RemoveLast(std::vector<T>& list) {
    list.pop_back();
    return list;
  }
  // The list must not be empty.
  template <class T>
  static const T& RandomValue(const std::vector<T>& list) {
    return list[Rng().Range(0, static_cast<int>(list.size()))];
  }
  // Whether every item of `wanted` is in `list`.
  template <class T>
  static bool ContainsList(const std::vector<T>& list, const std::vector<T>& wanted) {
    return std::ranges::all_of(
        wanted, [&](const T& item) { return std::ranges::find(list, item) != list.end(); });
  }
  // The value, or a new default one when there is none.
  template <class T>
  static T Check(const std::optional<T>& value) {
    return value ? *value : T{};
  }
  template <class K, class V>
  static std::optional<V> Find(const std::map<K, V>& map, const K& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional<V>(found->second);
  }
  // By name within the active scene, when the map lacks the key.
  static Node* Find(const std::map<std::string, Node*>& map, const std::string& key);
  static Node* Find(const std::string& name);

  // The upper bound is left out for whole numbers and kept for fractions.
  static bool InBetween(int value, int low, int high) { return low <= value && value < high; }
  static bool InBetween(float value, float low, float high) {
    return low <= value && value <= high;
  }

  static void SetPositionX(Node& node, float x);
  static void SetPositionY(Node& node, float y);

  // Whether the node sticks out past the left (-1) or right (1) edge of the screen, and by how
  // many screen pixels.
  static int IsOutScreen(const Node& node, float& outSize);
  // Moves the node the least it takes for its rectangle to lie wholly on the screen; one larger
  // than the screen keeps its middle on it.
  static void KeepOnScreen(Node& node);

  // Whether the first finger is over anything of the interface that takes taps.
  static bool IsPointerOverGameObject();

  // A line in the log, named after the node that writes it.
  static void Log(const Node& owner, const std::string& text);

  static std::vector<Vec2> V3ToV2(const std::vector<Vec3>& points);
  static std::vector<Vec3> V2ToV3(const std::vector<Vec2>& points);
};

}  // namespace mirelune
