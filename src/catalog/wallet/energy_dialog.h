// The wallet's views of the hearts: the lives dialog, which shows its unlimited view, the score
// mode's offer of lives for coins with its rows, and the label of the refill countdown.
#pragma once

#include <string>
#include <vector>

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class GridLayout;
class Image;
class RewardedAdButton;
class Text;

class EnergyDialog final : public Dialog<> {
 public:
  static constexpr const char* Name = "EnergyDialog";
  static constexpr int videoRewardHeart = 1;
  static constexpr float FullPanelShrink = 300;

  Wired<Text> energyText{"energyText"};
  Wired<Text> fillCountText{"fillCountText"};
  Wired<Text> fillCostText{"fillCostText"};
  Wired<Image> fillCoinsImg{"fillCoinsImg"};
  Wired<Text> fillFreeText{"fillFreeText"};
  Wired<Text> videoTxt{"videoTxt"};
  Wired<Text> tipText{"tipText"};
  Wired<AnimatedButton> coinButton{"coinButton"};
  Wired<AnimatedButton> videoButton{"videoButton"};
  Wired<AnimatedButton> closeButton{"closeButton"};
  Wired<RewardedAdButton> adButton{"adButton"};
  Wired<Node> normalPanel{"normalPanel"};
  Wired<Node> normalPanelBg{"normalPanelBg"};
  Wired<Node> unlimitePanel{"unlimitePanel"};
  Wired<Text> descText{"descText"};
  Wired<Text> countDownText{"countDownText"};
  bool isRewarded = false;
  bool isClickVideoBtn = false;
  bool isFirstTimeFillUp = false;

  // In score mode the offer of lives opens instead.
  static void ShowDialog();

  void Show() override;
  void OnRefillClicked();
  void OnVideoAdClicked();
  void OnCloseClicked();

 protected:
  void OnDestroy() override;

 private:
  void UpdateEnergyCount(int energy);
  void OnVideoRewarded();
  void OnVideoClosed();
  void ShowAdLoading();
};

// One row of the lives offer: hearts for a price, the first of them free once.
class LiveItem final : public Component {
 public:
  Wired<Node> heartImg{"heartImg"};
  Wired<Text> liveTxt{"liveTxt"};
  Wired<Text> priceTxt{"priceTxt"};
  int live = 0;
  int price = 0;
  Action removeFreeCallback;

  void Setup(int live, int price, Action removeFreeCallback);
  void OnBuyClick();
};

class BuyLiveDialog final : public Dialog<> {
 public:
  static constexpr const char* Name = "BuyLiveDialog";
  static constexpr int liveConfig[] = {5, 2, 5, 10};
  static constexpr int priceConfig[] = {0, 300, 750, 1500};
  static constexpr float RemoveSeconds = 0.5f;

  Wired<GridLayout> layoutGroup{"layoutGroup"};
  WiredList<LiveItem> liveItems{"liveItems"};

  static void ShowDialog();
  void Show() override;

 private:
  void RemoveFreeItem(bool isHasAnim);
};

// "NEXT IN 04:59" while a heart is on its way; empty when the hearts are full.
class EnergyCountDown final : public Component {
 public:
  Wired<Text> text{"text"};

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnHearts(int hearts);
  void OnSeconds(int seconds);
};

}  // namespace mirelune
