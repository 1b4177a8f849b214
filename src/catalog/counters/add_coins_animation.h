// The fly-in effects by which granted coins, hearts and free hints reach the wallet: icons fly
// from a point of the screen to the counter, and the wallet is credited when the effect ends,
// however it ends.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Image;
class FadeGroup;
class Text;

class AddCoinsAnimation final : public Component {
 public:
  static constexpr const char* TemplatePath = "Dialogs/AddCoinsAnimation";
  static constexpr int CoinsPerIcon = 50;
  static constexpr int FewestIcons = 3;
  static constexpr int MostIcons = 20;

  Template coinImagePrefab;
  Template heartImagePrefab;
  Wired<Node> coinAnimContainer{"coinAnimContainer"};
  Wired<Node> coinGroupImage{"coinGroupImage"};
  Wired<Node> heartGroupImage{"heartGroupImage"};

  // `from` is a world position. With `caclCoinNum` the icons are counted from the amount, else
  // one flies for each coin or heart.
  static void AddCoins(int coins, Vec2 from, bool caclCoinNum);
  static void AddCoins(int coins, Vec2 from, int coinMultiplier);
  static void AddHearts(int coins, Vec2 from, bool caclCoinNum);
  static int CalculateAnimCoins(int coins);
  // Coins that the wallet already owes the player (`WalletManager::OweCoins`), their icons
  // counted from the amount.
  static void FlyOwedCoins(int coins, Vec2 from);

 protected:
  void OnCreate() override;
};

class AddHeartsAnimation final : public Component {
 public:
  static constexpr const char* TemplatePath = "Dialogs/AddHeartsAnimation";

  Template heartImagePrefab;
  Wired<Node> heartAnimContainer{"heartAnimContainer"};
  Wired<Node> hearGroupImage{"hearGroupImage"};

  static void AddHearts(int hearts, Vec2 from, bool caclCoinNum);
  static void AddHearts(int hearts, Vec2 from, int coinMultiplier);
  // Hearts that the wallet already owes the player, one icon a heart.
  static void FlyOwedHearts(int hearts, Vec2 from);
  static int CalculateAnimHearts(int hearts) {
    return AddCoinsAnimation::CalculateAnimCoins(hearts);
  }
};

// Shows "+N" rising over the screen and credits the free hints at its end.
class AddHintsAnimation final : public Component {
 public:
  static constexpr const char* TemplatePath = "Dialogs/AddHintsAnimation";

  Wired<Image> bgImg{"bgImg"};
  Wired<Node> hintGroup{"hintGroup"};
  Wired<FadeGroup> hintCanvas{"hintCanvas"};
  Wired<Text> hintCount{"hintCount"};

  static void AddHints(int count);
};

}  // namespace mirelune
