/*
 * Builds the overlays that cover the screen while scenes change. Both builders start from one
 * shared cover, which makes the layer, its fade group and the transition component, and then add
 * their own contents. The level overlay also stores its title, mission and progress parts in the
 * component, where they can be reached later.
 */
#include "templates/foundation/transitions.h"

#include "engine/ui/canvas.h"
#include "foundation/scenes/transition_helper.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr Vec2 StripBar{640, 40};

// The night over everything, fading as one, and taking every tap while it is there.
Node& Cover(Node& parent, BaseTransition*& transition, bool forLevel) {
  Node& layer = kit::Layer(parent, "Transition", SortingLayer::Overlay);
  FadeGroup& fade = layer.Add<FadeGroup>();
  kit::Night(layer).takesHits = true;
  // The component goes back through the reference parameter, since the return value is the layer.
  // True adds a LevelTransition, seen here only as its base.
  transition = forLevel ? &layer.Add<LevelTransition>() : &layer.Add<BaseTransition>();
  transition->fadeGroup = fade;
  return layer;
}

}  // namespace

Node& MakePageTransition(Node& parent) {
  BaseTransition* transition = nullptr;
  Node& layer = Cover(parent, transition, false);
  kit::Picture(layer, "moon", "Kit/moon");
  return layer;
}

Node& MakeLevelTransition(Node& parent) {
  BaseTransition* base = nullptr;
  Node& layer = Cover(parent, base, true);
  // Valid only because Cover was called with true; with false the object would be a plain
  // BaseTransition and this cast undefined behaviour.
  auto& overlay = static_cast<LevelTransition&>(*base);

  kit::Picture(layer, "moon", "Kit/moon").Owner().At({0, 340});
  overlay.title = kit::Lettering(layer, "title", "Mirelune", 84, kit::palette::NightDeep);
  overlay.title->Owner().Sized({960, 120}).At({0, 130});
  overlay.subTitle = kit::Label(layer, "subTitle", "The next case", {64, kit::Ground::Night});
  overlay.subTitle->color = kit::palette::GoldText;
  overlay.subTitle->Owner().At({0, 10});

  Node& mission = kit::Row(layer, "missionGroup", 24);
  mission.At({0, -140});
  overlay.missionGroup = mission;
  overlay.missionIcon = kit::Picture(mission, "missionIcon", "Kit/hint", {128, 128});
  overlay.missionTitle =
      kit::Label(mission, "missionTitle", "Find every difference", {52, kit::Ground::Night, 560});
  overlay.missionTitle->alignment = anchor::Left;

  Node& bar = layer.AddChild("progressBar").At({0, -340}).Sized(StripBar);
  bar.Add<FadeGroup>();
  bar.Add<Image>(kit::Art("Kit/track", kit::art::TrackRim));
  // Clips the progress strip to the 640 by 40 bar, so whatever reaches past the ends stays unseen.
  bar.Add<RectMask>();
  overlay.progressBar = bar;
  overlay.progress = kit::Picture(bar, "progress", "Kit/strip", {80, StripBar.y}).Owner();
  return layer;
}

}  // namespace mirelune
