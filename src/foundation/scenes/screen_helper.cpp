/*
 * Chooses which side of the reference resolution a canvas follows, from a pad test cached for the
 * run, and adjusts the main camera or a node's anchors once, on creation.
 */
#include "foundation/scenes/screen_helper.h"

#include <optional>

#include "engine/core/services.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "foundation/ports.h"

namespace mirelune {
namespace {

constexpr float PhoneRatio = 0.5625f;
constexpr float NotchTop = 0.96f;

struct PadCache {
  std::optional<bool> isPad;
};

Vec2 ScreenPixels() { return Camera::Main().ScreenPixels(); }

void Match(Canvas& canvas) {
  canvas.match = ScreenHelper::IsPad() ? Canvas::Match::Height : Canvas::Match::Width;
}

}  // namespace

bool ScreenHelper::IsPad() {
  std::optional<bool>& cached = PerRun<PadCache>().isPad;
  // A 1536 by 2048 screen gives 0.75 and is a pad; 1080 by 1920 gives 0.5625 and is a phone. The
  // answer stays even if the screen changes shape later.
  if (!cached) cached = ScreenPixels().x / ScreenPixels().y > PadRatio;
  return *cached;
}

void ScreenHelper::HighlyAdapted(const Component& component) {
  if (Canvas* canvas = component.Owner().GetInParents<Canvas>()) {
    Match(*canvas);
    return;
  }
  for (Node* root : Stage::Current().SceneRoot().Children()) {
    if (Canvas* canvas = root->Get<Canvas>()) Match(*canvas);
  }
}

float ScreenSize::GetHeight(const Canvas&) {
  const Vec2 screen = ScreenPixels();
  const Vec2 reference = Canvas::ReferenceResolution;
  // Comes to the reference height on a pad. On a phone the height grows with the screen: a
  // reference width of 720 on 1080 by 2400 pixels gives 2400 / 1.5 = 1600.
  if (ScreenHelper::IsPad()) return screen.y / (screen.y / reference.y);
  return screen.y / (screen.x / reference.x);
}

void ResizeCamera::OnCreate() {
  const Vec2 screen = ScreenPixels();
  // Keeps the visible width constant: a ratio of 0.5625 gives 9.6, and 1080 by 2400, at 0.45,
  // gives 12.
  Camera::Main().orthographicSize = PhoneRatio / (screen.x / screen.y) * 9.6f;
}

void NotchScreenUtil::OnCreate() {
  const HostFacadePort* host = Plugged<HostFacadePort>();
  if (!host || !host->IsNotchScreen()) return;
  if (onCamera) {
    Camera::Main().viewport = {{0, 0}, {1, NotchTop}};
    return;
  }
  Owner().anchorMin = {0, 0};
  Owner().anchorMax = {1, NotchTop};
}

}  // namespace mirelune
