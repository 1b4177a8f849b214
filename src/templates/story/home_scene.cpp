#include "templates/story/home_scene.h"

#include <vector>

#include "catalog/counters/coin_group.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"
#include "story/home/home_anim.h"
#include "story/home/home_controller.h"
#include "story/home/home_light_animation.h"
#include "story/home/home_play_btn_anim.h"
#include "templates/catalog/counters.h"

namespace mirelune {
namespace {

constexpr Vec2 BackdropSize{1440, 2340};
constexpr Vec2 TitleAt{720, 690};  // On the backdrop, from its top left.
constexpr float PlayWidth = 520;
constexpr float PlayRise = 330;  // The Play button's middle, above the screen's lower edge.

// A point of the backdrop, measured from its top left as it was drawn.
Vec2 OnBackdrop(Vec2 drawn) { return {drawn.x - BackdropSize.x / 2, BackdropSize.y / 2 - drawn.y}; }

struct Firefly {
  Vec2 at;  // On the backdrop, from its top left.
  float size = 0;
  Vec2 drift;
  float speed = 0;
};

// The lights that drift over the water and the reeds.
constexpr Firefly Fireflies[] = {
    {{250, 1640}, 120, {40, 26}, 1.3f},  {{1190, 1580}, 100, {34, 40}, 1.7f},
    {{960, 1770}, 130, {50, 30}, 1.1f},  {{470, 1480}, 80, {30, 22}, 2.1f},
    {{1320, 1930}, 110, {36, 30}, 1.5f}, {{120, 1960}, 140, {44, 36}, 0.9f},
    {{650, 1420}, 70, {26, 18}, 2.4f},
};

void Lights(Node& backdrop) {
  int number = 1;
  for (const Firefly& firefly : Fireflies) {
    Image& glow = kit::Picture(backdrop, "light" + std::to_string(number++), "Home/light",
                               {firefly.size, firefly.size});
    glow.Owner().At(OnBackdrop(firefly.at));
    auto& drift = glow.Owner().Add<HomeLightAnimation>();
    drift.rect = glow.Owner();
    drift.moveCircleWidth = firefly.drift.x;
    drift.moveCircleHeight = firefly.drift.y;
    drift.speed = firefly.speed;
  }
}

// The title under its lightning; on the first visit of a run it drops in with a flash, and the
// buttons that are not the controller's own (the way out, the editor, the search) come in with the
// controls.
void Title(Node& backdrop, HomeController& home, const std::vector<Node*>& buttons) {
  Node& group = backdrop.AddChild("titleGroup").At(OnBackdrop(TitleAt));
  Image& lightning = kit::Picture(group, "lightning", "Home/lightning");
  lightning.Owner().At({0, 40});
  Node& title = kit::Picture(group, "title", "Home/title").Owner();

  auto& intro = group.Add<HomeAnim>();
  intro.lightning = lightning;
  // On real time, so that it plays on behind a dialog that stops the game.
  auto& animation =
      group.Add<Animation>([&home, &intro, &title, &lightning, buttons](Sequence& timeline) {
        home.AnimInit();
        // Unseen, they take no tap either.
        for (Node* button : buttons) {
          FadeGroup& fade = button->GetOrAdd<FadeGroup>();
          fade.alpha = 0;
          fade.takesHits = false;
        }
        lightning.color.a = 0;
        title.scale = {0.4f, 0.4f};
        FadeGroup& titleFade = title.GetOrAdd<FadeGroup>();
        titleFade.alpha = 0;
        timeline.AppendInterval(0.3f)
            .Append(DoFade(titleFade, 1, 0.35f))
            .Join(DoScale(title, 1, 0.7f).SetEase(Ease::OutBack))
            .Append(DoFade(lightning, 1, 0.12f).SetEase(Ease::OutFlash))
            .Append(DoFade(lightning, 0.2f, 0.18f))
            .Append(DoFade(lightning, 1, 0.1f))
            // The intro ends with this call, which takes the timeline away: the other buttons
            // fade in on their own, beside the controls.
            .AppendCallback([&intro, buttons] {
              for (Node* button : buttons) {
                FadeGroup& fade = button->GetOrAdd<FadeGroup>();
                fade.takesHits = true;
                NewSequence(*button).Append(DoFade(fade, 1, HomeController::ControlFadeSeconds));
              }
              intro.OnAnimEnd();
            });
      });
  animation.realtime = true;
}

AnimatedButton& PlayButton(Node& screen, HomeController& home) {
  Node& group = screen.AddChild("playGroup").Pin(anchor::Bottom, {0, PlayRise});
  group.Sized({PlayWidth, kit::measure::ButtonHeight});
  AnimatedButton& play = kit::Button(group, "playButton", "PLAY", kit::Green, PlayWidth);
  Node& face = play.Owner();
  face.Scaled(1.1f);
  face.Add<FadeGroup>();

  // A band of light that crosses the face, seen only on it.
  Node& sheen = face.AddChild("sheen").Fill(10, 24, 10, 6);
  sheen.Add<RectMask>();
  Node& band = kit::Picture(sheen, "progress", "Home/shine", {100, 200}).Owner();
  band.At({-HomePlayBtnAnim::ProgressEndX, 0});
  band.SetSiblingIndex(0);
  face.NeedChild("label")->SetAsLastSibling();

  Image& glint = kit::Picture(face, "light", "Home/sparkle", {90, 90});
  glint.Owner().Pin(anchor::TopRight, {-56, -30});
  glint.color.a = 0;
  glint.Owner().Scaled(0.5f).Turned(-90);

  auto& calling = group.Add<HomePlayBtnAnim>();
  calling.light = glint;
  calling.progress = band;
  play.onClick.Add(home, &HomeController::OnPlayButtonClicked);
  return play;
}

// A counter in a top bar takes taps, so it is at least a finger high.
void TapSized(Component& counter) {
  Node& pill = counter.Owner();
  pill.Sized({pill.Width(), kit::measure::TapTarget});
}

}  // namespace

// The kit's pictures count as well: what is not listed is decoded in the middle of the first frame.
// The sheet and its ribbon are those of the dialogs that home opens over itself at once, the day's
// reward among them.
std::vector<std::string> HomeScenePictures() {
  return {"HomeBackdrop",       "Home/lightning",    "Home/title",       "Characters/wren",
          "Home/light",         "Home/shine",        "Home/sparkle",     "Home/icon_exit",
          "Home/icon_settings", "Kit/night",         "Kit/pill",         "Kit/heart",
          "Kit/coin",           "Kit/button_violet", "Kit/button_green", "Kit/button_gold",
          "Kit/stopwatch",      "Kit/hint",          "Kit/icon_plus",    "Kit/sheet",
          "Kit/ribbon"};
}

Node& MakeHomeScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  auto& home = screen.Add<HomeController>();

  Node& backdrop = kit::Picture(screen, "backdrop", "HomeBackdrop").Owner();
  Lights(backdrop);

  Node& detective = kit::Picture(screen, "detective", "Characters/wren", {300, 407}).Owner();
  detective.Pin(anchor::BottomLeft, {-30, -40});
  detective.pivot = anchor::BottomLeft;

  Node& top = screen.AddChild("topBar").Pin(anchor::Top, {0, -40}).Sized({1000, 130});
  top.pivot = anchor::Top;
  EnergyGroup& hearts = HeartCounter(top);
  hearts.Owner().Pin(anchor::Left).pivot = anchor::Left;
  CoinGroup& coins = CoinCounter(top, true);
  TapSized(coins);
  TapSized(hearts);
  coins.Owner().Pin(anchor::Left, {330, 0}).pivot = anchor::Left;
  hearts.Owner().Add<FadeGroup>();
  coins.Owner().Add<FadeGroup>();
  home.coinGroupButton = coins.Owner().Need<Button>();
  home.energyGroupButton = hearts.Owner().Need<Button>();
  home.energyGroup = hearts;
  home.coinGroup = coins;

  // The back key's way out, for a player with only a mouse.
  AnimatedButton& leave =
      kit::IconButton(top, "HandleBackEvent", "Home/icon_exit", kit::Violet, 130);
  leave.Owner().Pin(anchor::Right, {-150, 0}).pivot = anchor::Right;
  leave.onClick.Add(home, [&home] { home.HandleBackEvent(); });
  AnimatedButton& settings =
      kit::IconButton(top, "settingsButton", "Home/icon_settings", kit::Violet, 130);
  settings.Owner().Pin(anchor::Right).pivot = anchor::Right;
  settings.Owner().Add<FadeGroup>();
  settings.onClick.Add(home, &HomeController::OnSettingsClicked);
  home.settingsButton = settings;

  home.playButton = PlayButton(screen, home);
  AnimatedButton& challenge =
      kit::PriceButton(screen, "challengeButton", "CHALLENGE", "Kit/stopwatch", "", kit::Gold, 420);
  challenge.Owner().Pin(anchor::BottomRight, {-40, PlayRise + 190}).pivot = anchor::BottomRight;
  challenge.Owner().Add<FadeGroup>();
  challenge.onClick.Add(home, &HomeController::OnChallengeClick);
  home.challengeButton = challenge;

  // The level editor, the community's levels and the search for one by its number, beside the
  // pier.
  AnimatedButton& editor =
      kit::IconButton(screen, "OnEditorClick", "Kit/icon_plus", kit::Green, 150);
  editor.Owner().Pin(anchor::Bottom, {-175, 110}).pivot = anchor::Bottom;
  editor.onClick.Add(home, &HomeController::OnEditorClick);
  AnimatedButton& online = kit::Button(screen, "OnPhotoBattleClick", "COMMUNITY", kit::Violet, 420);
  online.Owner().Pin(anchor::Bottom, {125, 110}).pivot = anchor::Bottom;
  online.Owner().Add<FadeGroup>();
  online.onClick.Add(home, &HomeController::OnPhotoBattleClick);
  home.onlineButton = online;
  AnimatedButton& seek = kit::IconButton(screen, "OnSeekClick", "Kit/hint", kit::Gold, 150);
  seek.Owner().Pin(anchor::BottomRight, {-60, 110}).pivot = anchor::BottomRight;
  seek.onClick.Add(home, &HomeController::OnSeekClick);
  Title(backdrop, home, {&leave.Owner(), &editor.Owner(), &seek.Owner()});
  return screen;
}

}  // namespace mirelune
