/*
 * Builds the node trees of the guide layers: the dimmed tutorial with its spot and hand, the
 * shield, the tip line and a single tip. The panel and controller builders store the parts in
 * their component's fields, and each builder returns the root node it made.
 */
#include "templates/foundation/guides.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/guides/tutorial_panel.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr float DimAlpha = 0.6f;
constexpr float SpotSide = 400;
constexpr Vec2 TipSize{900, 120};
constexpr float TipHeight = -560;  // The tip line's place, below the middle of the screen.

}  // namespace

Node& MakeTutorialPanel(Node& parent) {
  Node& layer = kit::Layer(parent, "TutorialPanel");
  TutorialPanel& panel = layer.Add<TutorialPanel>();

  panel.background = kit::Shade(layer);
  panel.background->color.a = DimAlpha;

  panel.mask = kit::Picture(layer, "mask", "Kit/spot", {SpotSide, SpotSide});
  // The button fills the spot's own node, so moving or sizing the mask carries the tappable area
  // with it.
  Node& target = panel.mask->Owner().AddChild("clickBtn").Fill();
  panel.clickBtn = target.Add<Button>();

  // The hand's fingertip is the node's middle, so placing the node points the finger.
  Node& hand = layer.AddChild("hand").Sized({1, 1});
  // The offset and the bob sit on the picture, so the hand node's own position stays free to be
  // set.
  kit::Picture(hand, "finger", "Kit/hand").Owner().At({40, -100}).Add<kit::Bob>();
  panel.hand = hand;
  return layer;
}

Node& MakeTutorialShield(Node& parent) {
  Node& layer = kit::Layer(parent, "TutorialShield", SortingLayer::UI);
  layer.AddChild("shield").Fill().Add<HitArea>();
  return layer;
}

Node& MakeTipController(Node& parent) {
  Node& layer = kit::Layer(parent, "TipController", SortingLayer::Overlay, -1);
  TipController& tips = layer.Add<TipController>();
  tips.tipContainer = layer.AddChild("tipContainer").At({0, TipHeight}).Sized(TipSize);
  return layer;
}

Node& MakeTip(Node& parent) {
  Node& tip = parent.AddChild("Tip").Fill();
  // Taps pass through the tip to whatever lies under it.
  tip.Add<FadeGroup>().takesHits = false;
  tip.Add<Image>(kit::Art("Kit/pill", kit::art::PillRim));
  kit::Label(tip, "text", "", {kit::type::Body, kit::Ground::Night}).Owner().Fill(40, 10, 40, 10);
  return tip;
}

}  // namespace mirelune
