// The counters of the wallet on the screens: the coin balance, which counts up smoothly as coins
// arrive, and the heart counter, which shows its unlimited state.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {

class Image;
class Text;

class CoinGroup final : public Component {
 public:
  static constexpr float AnimationDuration = 0.5f;

  Wired<Text> text{"text"};
  bool onClickEnabled = false;
  float countDownTime = 0;
  double lastTime = 0;
  std::optional<std::string> mTag;

  void SetLogTag(std::string tag) { mTag = std::move(tag); }
  void OnClick();
  void UpdateCoinCount(int coins);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  int Shown() const;
};

class EnergyGroup final : public Component {
 public:
  static constexpr const char* EnergyTimeColor = "#fffcc3";

  Wired<Text> energyCount{"energyCount"};
  Wired<Text> energyTime{"energyTime"};
  Wired<Text> energyCountAnim{"energyCountAnim"};
  Wired<Image> infinteLiveBgImage{"infinteLiveBgImage"};
  Sprite infinteLivesBg;
  Sprite normalLives;
  Wired<Node> infinteLiveImage{"infinteLiveImage"};
  Wired<Image> animationLiveImage{"animationLiveImage"};
  Wired<Node> animationParticle{"animationParticle"};
  float timeCount = 0;
  std::optional<std::string> mTag;

  void SetLogTag(std::string tag) { mTag = std::move(tag); }
  void OnClick();
  // Hearts are unlimited: `onComplete` runs at once, no heart is taken, and the answer is false,
  // so that the caller's button stays usable.
  bool ConsumeEnergy(Vec2 position, const Action& onComplete, bool isFinish);
  void RefreshEnergyCount();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

// A heart picture that shakes five times, each wider, and then breaks in two.
class HeartItem final : public Component {
 public:
  static constexpr int SHAKE_COUNT_MAX = 5;
  static constexpr float SHAKE_DURATION = 0.03f;

  Wired<Image> heartImg{"heartImg"};
  Wired<Image> heartBrokenImgLeft{"heartBrokenImgLeft"};
  Wired<Image> heartBrokenImgRight{"heartBrokenImgRight"};
  Vec2 originPosition;
  int shakeCount = 0;

  void Wrong();

 protected:
  void OnStart() override;

 private:
  void Shake(float width);
  void Break();
};

}  // namespace mirelune
