#include "templates/catalog/counters.h"

#include "catalog/counters/add_coins_animation.h"
#include "catalog/counters/coin_group.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr float CounterWidth = 300;
constexpr Vec2 IconSize{96, 96};
constexpr float InfinitySize = 84;

Template FlyingIcon(const char* picture) {
  return [picture](Node& parent) -> Node& {
    return kit::Picture(parent, "icon", picture, IconSize).Owner().Hidden();
  };
}

// Moves a landing spot onto the middle of the picture of the screen's own counter, when one is
// shown; the topmost wins, so that a dialog's counter is preferred to the screen's behind it.
template <class Counter>
class LandsOnCounter final : public Component {
 protected:
  void OnCreate() override {
    Node* landing = nullptr;
    for (Counter* counter : Stage::Current().SceneRoot().GetAllInChildren<Counter>()) {
      if (!counter->Owner().IsShown()) continue;
      Node* icon = counter->Owner().NeedChild("icon");
      landing = icon ? icon : &counter->Owner();
    }
    // The picture hangs from its left edge: its middle, not its pivot, is where coins land.
    if (landing) Owner().SetWorldPosition(landing->LocalToWorld(landing->LocalRect().Center()));
  }
};

// A spot on the screen where the icons land: the middle of a counter's picture.
template <class Counter>
Node& Landing(Node& layer, const char* name, Vec2 counterPlace) {
  const Vec2 iconInPill{-CounterWidth / 2 + 50, 0};
  Node& spot = layer.AddChild(name).At(counterPlace + iconInPill);
  spot.Add<LandsOnCounter<Counter>>();
  return spot;
}

}  // namespace

CoinGroup& CoinCounter(Node& parent, bool onClickEnabled) {
  Text& value = kit::Counter(parent, "CoinGroup", "Kit/coin", "0", CounterWidth);
  Node& pill = *value.Owner().Parent();
  CoinGroup& group = pill.Add<CoinGroup>();
  group.text = value;
  group.onClickEnabled = onClickEnabled;
  pill.Add<mirelune::Button>().onClick.Add(group, [&group] { group.OnClick(); });
  return group;
}

EnergyGroup& HeartCounter(Node& parent) {
  Text& value = kit::Counter(parent, "EnergyGroup", "Kit/heart", "", CounterWidth);
  Node& pill = *value.Owner().Parent();
  EnergyGroup& group = pill.Add<EnergyGroup>();
  group.energyCount = value;
  group.infinteLiveBgImage = pill.Need<Image>();
  group.infinteLivesBg = group.normalLives = group.infinteLiveBgImage->sprite;
  // Light on the dark pill, as the coin counter's number is.
  Text& infinity = kit::Label(pill, "infinteLiveImage", "\u221e",
                              {InfinitySize, kit::Ground::Night, CounterWidth});
  infinity.Owner().Fill(110, 8, 24, 8);
  group.infinteLiveImage = infinity.Owner();
  Text& time = kit::Label(pill, "energyTime", "", {kit::type::Small, kit::Ground::Night});
  time.Owner().Fill(110, 8, 24, 8);
  group.energyTime = time;
  // The counter plays no heart animation of its own.
  group.energyCountAnim = nullptr;
  group.animationLiveImage = nullptr;
  group.animationParticle = nullptr;
  pill.Add<mirelune::Button>().onClick.Add(group, [&group] { group.OnClick(); });
  return group;
}

Node& MakeAddCoinsAnimation(Node& parent) {
  Node& layer = kit::Layer(parent, "AddCoinsAnimation", SortingLayer::Overlay);
  AddCoinsAnimation& effect = layer.Add<AddCoinsAnimation>();
  effect.coinImagePrefab = FlyingIcon("Kit/coin");
  effect.heartImagePrefab = FlyingIcon("Kit/heart");
  effect.coinAnimContainer = layer.AddChild("coinAnimContainer").Fill();
  effect.coinGroupImage = Landing<CoinGroup>(layer, "coinGroupImage", CoinCounterPlace);
  effect.heartGroupImage = Landing<EnergyGroup>(layer, "heartGroupImage", HeartCounterPlace);
  return layer;
}

Node& MakeAddHeartsAnimation(Node& parent) {
  Node& layer = kit::Layer(parent, "AddHeartsAnimation", SortingLayer::Overlay);
  AddHeartsAnimation& effect = layer.Add<AddHeartsAnimation>();
  effect.heartImagePrefab = FlyingIcon("Kit/heart");
  effect.heartAnimContainer = layer.AddChild("heartAnimContainer").Fill();
  effect.hearGroupImage = Landing<EnergyGroup>(layer, "hearGroupImage", HeartCounterPlace);
  return layer;
}

Node& MakeAddHintsAnimation(Node& parent) {
  Node& layer = kit::Layer(parent, "AddHintsAnimation", SortingLayer::Overlay);
  AddHintsAnimation& effect = layer.Add<AddHintsAnimation>();
  effect.bgImg = kit::Block(layer, "bgImg", kit::palette::NightDeep);
  Node& group = layer.AddChild("hintGroup").Sized({600, 300});
  effect.hintGroup = group;
  effect.hintCanvas = group.Add<FadeGroup>();
  Node& row = kit::Row(group, "row");
  kit::Picture(row, "hint", "Kit/hint", {220, 220});
  effect.hintCount =
      kit::Lettering(row, "hintCount", "+1", kit::type::Title * 1.5f, kit::palette::RibbonEdge);
  effect.hintCount->Owner().Sized({260, 160});
  return layer;
}

}  // namespace mirelune
