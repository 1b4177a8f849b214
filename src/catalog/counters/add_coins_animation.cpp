/*
 * Plays the fly-ins for coins, hearts and free hints, and grants the amount when the animation is
 * over. Coins and hearts go through FlyFromEffect, which records the debt unless the caller has
 * done so, creates the effect and lets Fly build the icon sequences and pay at the end. Hints have
 * no debt in the wallet and are granted directly by the end of their own sequence. If the effect
 * cannot be created, the grant is made at once.
 */
#include "catalog/counters/add_coins_animation.h"

#include <algorithm>

#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scenes/screen_helper.h"
#include "foundation/widgets/get_move_path.h"

namespace mirelune {
namespace {

constexpr float StartPause = 0.01f;
constexpr float GrowSeconds = 0.3f;
constexpr float FlightSeconds = 0.8f;
constexpr float IconInterval = 0.05f;
constexpr float Scatter = 0.6f;  // world units either way
constexpr float HintRise = 300;
constexpr float HintRiseSeconds = 1;
constexpr float HintFadeSeconds = 0.95f;
constexpr float HintShadeAlpha = 0.2f;

enum class Credit { Coins, Hearts };

// What one flight needs of its effect's template.
struct Flight {
  // These references point into the effect, so a Flight serves only while the sequences are being
  // built and must not be kept.
  const Object& owner;
  const Template& icon;
  Node& container;
  Node& target;
  float startScale;
};

void Owe(Credit credit, int amount) {
  WalletManager& wallet = WalletManager::Instance();
  if (credit == Credit::Coins) {
    wallet.OweCoins(amount);
  } else {
    wallet.OweHearts(amount);
  }
}

void Pay(Credit credit, int amount) {
  WalletManager& wallet = WalletManager::Instance();
  if (credit == Credit::Coins) {
    wallet.PayOwedCoins(amount);
  } else {
    wallet.PayOwedHearts(amount);
  }
}

// The one body of every fly-in: the icons fly one after another, and the full amount, owed by the
// wallet meanwhile, is credited exactly once when the main sequence ends, completed or not, the
// app's quitting included.
Sequence& Fly(const Flight& flight, int icons, Vec2 from, Credit credit, int amount) {
  Sequence& main = NewSequence(flight.owner);
  // The payment hangs on the kill and not on completion, so a flight cut short still pays. The
  // lambda copies its values because the effect may be gone by then. Real time lets the flight go
  // on while the game is paused.
  main.SetRealtime().OnKill([credit, amount] { Pay(credit, amount); });
  main.AppendInterval(StartPause);
  // Read once for all icons: they fly to where the counter stands now, even if it moves during the
  // flight.
  const Vec2 to = flight.target.WorldPosition();
  for (int i = 0; i < icons; ++i) {
    Node& icon = Instantiate(flight.icon, flight.container);
    icon.SetWorldPosition(from);
    icon.SetActive(true);
    icon.scale = {flight.startScale, flight.startScale};
    // Spreads the icons sideways so that they do not all follow one line. This must come before
    // the path is made, since the path starts at the icon's position.
    icon.SetWorldPosition(icon.WorldPosition() + Vec2(Rng().Range(-Scatter, Scatter), 0));
    const std::vector<Vec2> path =
        GetMovePath::GetDiamondMovePath(icon.WorldPosition(), to, ParticleMoveType::LeftUp);
    Sequence& own = NewSequence(icon);
    own.Append(DoScale(icon, 1, GrowSeconds));
    own.Join(DoPath(icon, path, FlightSeconds).SetEase(Ease::Linear));
    own.OnComplete([&icon] { icon.Destroy(); });
    // Icon 0 starts at 0.01 s and the others follow 0.05 s apart. With 20 icons the last starts at
    // 0.96 s and lands 0.8 s later, at 1.76 s, which is when the amount is paid. With no icons
    // only the opening pause is left.
    main.Insert(StartPause + i * IconInterval, own);
  }
  return main;
}

template <class Effect>
Effect* MakeEffect(const char* path) {
  // Gives null when there is no template; the caller must then make the grant itself.
  Effect* effect = InstantiateAt<Effect>(path, Stage::Current().SceneRoot());
  if (!effect) Log("The fly-in {} has no template", path);
  return effect;
}

// This effect can fly either coins or hearts, so the credit picks both the icon and the counter.
// Its icons grow from nothing, those of AddHeartsAnimation from 0.05.
Flight FlightOf(AddCoinsAnimation& effect, Credit credit) {
  return {effect, credit == Credit::Coins ? effect.coinImagePrefab : effect.heartImagePrefab,
          *effect.coinAnimContainer,
          credit == Credit::Coins ? *effect.coinGroupImage : *effect.heartGroupImage, 0};
}

Flight FlightOf(AddHeartsAnimation& effect, Credit) {
  constexpr float StartScale = 0.05f;
  return {effect, effect.heartImagePrefab, *effect.heartAnimContainer, *effect.hearGroupImage,
          StartScale};
}

enum class Owed { Now, Already };

// The effect removes itself when its icons have all landed; without a template the amount is
// credited at once.
template <class Effect>
void FlyFromEffect(Credit credit, int amount, Vec2 from, int icons, Owed owed = Owed::Now) {
  // The debt is recorded before the template is tried, so that Pay has a debt to settle on the
  // failing path too.
  if (owed == Owed::Now) Owe(credit, amount);
  Effect* effect = MakeEffect<Effect>(Effect::TemplatePath);
  if (!effect) return Pay(credit, amount);
  // Completion only removes the effect, through a Ref that is tested in case the effect has
  // already gone.
  Fly(FlightOf(*effect, credit), icons, from, credit, amount).OnComplete([effect = Ref(*effect)] {
    if (effect) effect->Owner().Destroy();
  });
}

}  // namespace

int AddCoinsAnimation::CalculateAnimCoins(int coins) {
  // Whole division, then the limits: 40 coins give 0, raised to 3; 500 give 10; 5000 give 100, cut
  // to 20.
  return std::clamp(coins / CoinsPerIcon, FewestIcons, MostIcons);
}

void AddCoinsAnimation::OnCreate() { ScreenHelper::HighlyAdapted(*this); }

void AddCoinsAnimation::AddCoins(int coins, Vec2 from, bool caclCoinNum) {
  FlyFromEffect<AddCoinsAnimation>(Credit::Coins, coins, from,
                                   caclCoinNum ? CalculateAnimCoins(coins) : coins);
}

// The multiplier applies after the limits, so 500 coins with 3 fly 30 icons. The type of the last
// argument picks the overload: for 500 coins, false flies 500 icons but 0 flies none.
void AddCoinsAnimation::AddCoins(int coins, Vec2 from, int coinMultiplier) {
  FlyFromEffect<AddCoinsAnimation>(Credit::Coins, coins, from,
                                   coinMultiplier * CalculateAnimCoins(coins));
}

void AddCoinsAnimation::AddHearts(int coins, Vec2 from, bool caclCoinNum) {
  FlyFromEffect<AddCoinsAnimation>(Credit::Hearts, coins, from,
                                   caclCoinNum ? CalculateAnimCoins(coins) : coins);
}

void AddCoinsAnimation::FlyOwedCoins(int coins, Vec2 from) {
  FlyFromEffect<AddCoinsAnimation>(Credit::Coins, coins, from, CalculateAnimCoins(coins),
                                   Owed::Already);
}

void AddHeartsAnimation::FlyOwedHearts(int hearts, Vec2 from) {
  FlyFromEffect<AddHeartsAnimation>(Credit::Hearts, hearts, from, hearts, Owed::Already);
}

void AddHeartsAnimation::AddHearts(int hearts, Vec2 from, bool caclCoinNum) {
  // Hearts are counted on the coin scale, so any amount below 200 flies 3 icons when `caclCoinNum`
  // is set.
  FlyFromEffect<AddHeartsAnimation>(Credit::Hearts, hearts, from,
                                    caclCoinNum ? CalculateAnimHearts(hearts) : hearts);
}

void AddHeartsAnimation::AddHearts(int hearts, Vec2 from, int coinMultiplier) {
  FlyFromEffect<AddHeartsAnimation>(Credit::Hearts, hearts, from,
                                    coinMultiplier * CalculateAnimHearts(hearts));
}

void AddHintsAnimation::AddHints(int count) {
  AddHintsAnimation* effect = MakeEffect<AddHintsAnimation>(TemplatePath);
  if (!effect) {
    UserStrategy::AddFreeHint(count);
    return;
  }
  // The starting look is set here because the tweens below give only end values: the shade fades
  // from 0.2 and the text from 1, both to 0.
  effect->bgImg->color.a = HintShadeAlpha;
  effect->hintGroup->anchoredPosition = {};
  effect->hintCanvas->alpha = 1;
  effect->hintCount->text = "+" + std::to_string(count);
  Sequence& rise = NewSequence(*effect);
  rise.SetRealtime().OnKill([count] { UserStrategy::AddFreeHint(count); });
  rise.AppendInterval(StartPause);
  // The fades end at 0.95 s, just before the rise does, so nothing is visible when the effect is
  // removed.
  rise.Append(DoAnchorPosY(*effect->hintGroup, HintRise, HintRiseSeconds));
  rise.Join(DoFade(*effect->bgImg, 0, HintFadeSeconds).SetEase(Ease::InExpo));
  rise.Join(DoFade(*effect->hintCanvas, 0, HintFadeSeconds).SetEase(Ease::InExpo));
  rise.OnComplete([effect = Ref(*effect)] {
    if (effect) effect->Owner().Destroy();
  });
}

}  // namespace mirelune
