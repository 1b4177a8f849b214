/*
 * Stateless helpers for scene nodes: fading, finding by name, placing against the screen and
 * converting point lists. Those that look for a component or child do nothing, or return null,
 * when it is not found. The screen helpers measure in pixels through the main camera, and
 * KeepOnScreen converts its result back to world units.
 */
#include "foundation/custom_util.h"

#include "engine/data/log.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mirelune {

void CustomUtil::SetGroupAlpha(Node& node, float alpha) {
  if (FadeGroup* group = node.Need<FadeGroup>()) group->alpha = alpha;
}

// Null without a FadeGroup, so a caller must check before chaining on the tween.
Tween* CustomUtil::DoGroupFade(Node& node, float alpha, float duration) {
  FadeGroup* group = node.Need<FadeGroup>();
  return group ? &DoFade(*group, alpha, duration) : nullptr;
}

void CustomUtil::SetButtonImg(Node& button, const Sprite& sprite) {
  if (Node* inner = button.NeedChild("Image")) {
    if (Image* image = inner->Need<Image>()) image->sprite = sprite;
  }
}

Node* CustomUtil::Find(const std::map<std::string, Node*>& map, const std::string& key) {
  const auto found = map.find(key);
  // A key stored with a null node returns null; the scene is searched just for keys the map lacks.
  return found != map.end() ? found->second : Find(key);
}

Node* CustomUtil::Find(const std::string& name) {
  return Stage::Current().SceneRoot().FindBelow(name);
}

void CustomUtil::SetPositionX(Node& node, float x) {
  node.SetWorldPosition({x, node.WorldPosition().y});
}

void CustomUtil::SetPositionY(Node& node, float y) {
  node.SetWorldPosition({node.WorldPosition().x, y});
}

// Returns -1 past the left edge, 1 past the right and 0 inside, with the overhang in pixels in
// outSize. On a screen 1000 wide, a node 200 wide at x = 50 gives -1 and 50. The node's position
// is taken as its middle, and the left edge is tested first.
int CustomUtil::IsOutScreen(const Node& node, float& outSize) {
  const Camera& camera = Camera::Main();
  const float screenWidth = camera.ScreenPixels().x;
  const float x = camera.WorldToScreen(node.WorldPosition()).x / screenWidth;
  const float half = node.ScreenRect().Width() * 0.5f / screenWidth;
  if (x < half) {
    outSize = (half - x) * screenWidth;
    return -1;
  }
  if (half > 1 - x) {
    outSize = (half - (1 - x)) * screenWidth;
    return 1;
  }
  outSize = 0;
  return 0;
}

void CustomUtil::KeepOnScreen(Node& node) {
  const Camera& camera = Camera::Main();
  const Rect screen = camera.PixelRect();
  const Rect box = node.ScreenRect();
  const auto into = [](float low, float high, float min, float max) {
    // A box larger than the screen is centred on it. Otherwise at most one of the two terms below
    // is not zero: a low edge at -20 against 0 gives +20.
    if (high - low > max - min) return (min + max) / 2 - (low + high) / 2;
    return std::max(min - low, 0.f) - std::max(high - max, 0.f);
  };
  const Vec2 shift{into(box.min.x, box.max.x, screen.min.x, screen.max.x),
                   into(box.min.y, box.max.y, screen.min.y, screen.max.y)};
  if (shift == Vec2()) return;
  node.SetWorldPosition(node.WorldPosition() + shift / camera.PixelsPerUnit());
}

bool CustomUtil::IsPointerOverGameObject() {
  const std::vector<Input::Touch>& touches = Input::Current().Touches();
  // Without a touch there is no pointer; with several, the first decides.
  if (touches.empty()) return false;
  return HitTest(PlaceAll(Stage::Current().Root()), touches.front().position) != nullptr;
}

void CustomUtil::Log(const Node& owner, const std::string& text) {
  // Qualified, since a plain Log would find this class's own method.
  mirelune::Log("{}: {}", owner.name, text);
}

std::vector<Vec2> CustomUtil::V3ToV2(const std::vector<Vec3>& points) {
  std::vector<Vec2> flat;
  flat.reserve(points.size());
  for (const Vec3& point : points) flat.emplace_back(point.x, point.y);
  return flat;
}

std::vector<Vec3> CustomUtil::V2ToV3(const std::vector<Vec2>& points) {
  std::vector<Vec3> deep;
  deep.reserve(points.size());
  for (const Vec2& point : points) deep.push_back({point.x, point.y, 0});
  return deep;
}

}  // namespace mirelune
