// The wallet's counters that screens put in their top bars, and the fly-in effects that land on
// them.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

class CoinGroup;
class EnergyGroup;

// Pills for a top bar: the coin balance, and the hearts in their unlimited state.
CoinGroup& CoinCounter(Node& parent, bool onClickEnabled = false);
EnergyGroup& HeartCounter(Node& parent);

Node& MakeAddCoinsAnimation(Node& parent);
Node& MakeAddHeartsAnimation(Node& parent);
Node& MakeAddHintsAnimation(Node& parent);

// Where the top bars hold their counters, which the flying icons head for.
inline constexpr Vec2 CoinCounterPlace{0, 860};
inline constexpr Vec2 HeartCounterPlace{-330, 860};

}  // namespace mirelune
