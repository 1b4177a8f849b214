#include "catalog/counters/coin_group.h"
#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"
#include "play/clock/bottom_bar.h"
#include "play/game_controller.h"
#include "play/hints/hint_button.h"
#include "play/hints/hint_effects.h"
#include "play/missions/special_level_controller.h"
#include "play/pictures/game_area.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 PictureSize{1024, 700};
constexpr float PictureScale = 1;
constexpr float TopBarHeight = 180;
constexpr float BottomBarHeight = 270;
constexpr float PictureGap = 16;
constexpr Color FrameCream = Color::Hex(0xfff4d8);

// A picture's frame, and the clipped place inside it where the picture zooms and pans.
Node& PictureFrame(Node& screen, const std::string& name, float centreY) {
  Node& frame = screen.AddChild(name + "Frame").Sized(PictureSize * PictureScale + Vec2(16, 16));
  frame.At({0, centreY});
  frame.Add<Image>(kit::Art("Kit/card", kit::art::CardRim)).color = FrameCream;
  Node& container = frame.AddChild(name).Sized(PictureSize).Scaled(PictureScale);
  container.Add<RectMask>();
  container.Add<Image>().color = Color::Hex(0x120a26);
  return container;
}

Node& MakeHintTip(Node& parent) {
  Node& tip = parent.AddChild("HintTip").Pin(anchor::TopRight, {-40, -220});
  tip.pivot = anchor::TopRight;
  tip.Sized({640, 200});
  tip.Add<Image>(kit::Art("Play/tip_bubble", 60));
  tip.Add<HintTipAnim>();
  Text& words = kit::Paragraph(tip, "words",
                               "Your hint is on us now. A short video plays when the level ends.",
                               {kit::type::Small, kit::Ground::Paper, 560});
  words.Owner().Fill(40, 30, 40, 30);
  return tip;
}

Node& MakeReduceTimer(Node& parent) {
  Node& effect = parent.AddChild("ReduceTimer").Sized({300, 120}).At({-260, 120});
  HintReduceTimerAnim& anim = effect.Add<HintReduceTimerAnim>();
  anim.clock = kit::Picture(effect, "clock", "Play/clock", {78, 90});
  anim.clock->Owner().Pin(anchor::Left);
  anim.clockPoint = kit::Picture(anim.clock->Owner(), "hand", "Play/clock_hand", {10, 36});
  anim.clockPoint->Owner().At({0, 0});
  anim.reduceText = kit::Lettering(effect, "reduceText", "-10s", 64, Color::Hex(0x6a0d1c));
  anim.reduceText->color = Color::Hex(0xff7a66);
  anim.reduceText->Owner().Fill(90, 0, 0, 0);
  return effect;
}

Node& MakeListSlot(Node& parent) {
  Node& slot = parent.AddChild("slot").Sized({136, 136});
  DifferencesListItem& item = slot.Add<DifferencesListItem>();
  kit::Picture(slot, "ring", "Play/slot_filled");
  item.bgImg = kit::Picture(slot, "bgImg", "Play/slot");
  item.starImg = kit::Picture(slot, "starImg", "Play/star", {96, 96});
  item.starSprite = kit::Art("Play/star");
  return slot;
}

void MakeBottomBar(Node& screen, GameController& controller) {
  Node& bar = screen.AddChild("bottomBar").Pin(anchor::Bottom, {0, 14});
  bar.pivot = anchor::Bottom;
  bar.Sized({1040, BottomBarHeight - 24});
  BottomBar& clock = bar.Add<BottomBar>();
  controller.bottomBar = clock;

  Node& face =
      kit::Picture(bar, "clock", "Play/clock", {90, 104}).Owner().Pin(anchor::TopLeft, {62, -56});
  face.pivot = anchor::Center;
  clock.clock = face;
  Node& slowHand = face.AddChild("clockPointerPivotMin").At({0, -6});
  kit::Picture(slowHand, "hand", "Play/clock_hand_short", {12, 28}).Owner().At({0, 12});
  clock.clockPointerPivotMin = slowHand.Add<RotationPivot>();
  Node& fastHand = face.AddChild("clockPointerPivot").At({0, -6});
  kit::Picture(fastHand, "hand", "Play/clock_hand", {10, 40}).Owner().At({0, 18});
  clock.clockPointerPivot = fastHand.Add<RotationPivot>();

  constexpr float BarWidth = 620;
  Node& track = bar.AddChild("track").Pin(anchor::TopLeft, {140, -60});
  track.pivot = anchor::Left;
  track.Sized({BarWidth, 44});
  track.Add<Image>(kit::Art("Play/bar_track", 22));
  Node& mask = track.AddChild("progressMask").Pin(anchor::Left, {4, 0});
  mask.pivot = anchor::Left;
  mask.Sized({BarWidth - 8, 36});
  mask.Add<RectMask>();
  Node& fill = mask.AddChild("progress").Pin(anchor::Left);
  fill.pivot = anchor::Left;
  fill.Sized({BarWidth - 8, 36});
  clock.progress = fill.Add<Image>(kit::Art("Play/bar_fill", 18));
  clock.progressImgs = {kit::Art("Play/bar_fill", 18), kit::Art("Play/bar_fill_warning", 18)};
  clock.progressMask = mask;
  clock.progressMaxSize = BarWidth - 8;

  Text& digits =
      kit::Label(bar, "digitTime", "02:00", {kit::type::Heading, kit::Ground::Night, 220});
  digits.Owner().Pin(anchor::TopRight, {-10, -60});
  digits.Owner().pivot = anchor::Right;
  digits.fontSize = 64;
  clock.digitTime = digits;

  Node& viewport = bar.AddChild("viewport").Pin(anchor::BottomLeft, {10, 4});
  viewport.pivot = anchor::BottomLeft;
  viewport.Sized({780, 150});
  clock.viewportMask = viewport.Add<RectMask>();
  Node& content = viewport.AddChild("scrollViewContent").Fill();
  clock.scrollViewContent = content;
  Node& list = content.AddChild("list").Fill();
  HorizontalLayout& row = list.Add<HorizontalLayout>();
  row.spacing = {20, 0};
  clock.list = list;
  clock.listItemPrefab = MakeListSlot;
  clock.listSpacing = 156;

  Text& count =
      kit::Label(bar, "foundCount", "(0/5)", {kit::type::Heading, kit::Ground::Night, 220});
  count.color = kit::palette::GoldText;
  count.Owner().Pin(anchor::BottomRight, {-10, 70});
  count.Owner().pivot = anchor::Right;
  clock.foundCount = count;

  Node& warning = screen.AddChild("warningBg").Fill();
  Image& edge = warning.Add<Image>(kit::Art("Play/warning_edge", 90));
  edge.color.a = 0;
  warning.SetActive(false);
  clock.warningBg = edge;
}

void MakeTopBar(Node& screen, GameController& controller) {
  AnimatedButton& pause = kit::IconButton(screen, "OnPauseClick", "Kit/icon_pause", kit::Violet);
  pause.Owner().Pin(anchor::TopLeft, {30, -30});
  pause.Owner().pivot = anchor::TopLeft;
  pause.onClick.Add(controller, [&controller] { controller.OnPauseClick(); });

  AnimatedButton& opinion =
      kit::RoundButton(screen, "OnFeedbackClicked", "Play/opinion_button", kit::Violet, 120);
  opinion.Owner().Pin(anchor::TopLeft, {200, -45});
  opinion.Owner().pivot = anchor::TopLeft;
  opinion.onClick.Add(controller, [&controller] { controller.OnFeedbackClicked(); });

  Text& coins = kit::Counter(screen, "coinGroupButton", "Kit/coin", "0", 290);
  Node& counter = *coins.Owner().Parent();
  counter.Pin(anchor::Top, {-10, -75});
  counter.Add<CoinGroup>().text = coins;
  controller.coinGroupButton = counter;

  AnimatedButton& video =
      kit::IconButton(screen, "OnGetCoinsClick", "Play/video_mark", kit::Violet, 130);
  video.Owner().Pin(anchor::TopRight, {-230, -40});
  video.Owner().pivot = anchor::TopRight;
  video.onClick.Add(controller, [&controller] { controller.OnGetCoinsClick(); });
  controller.freeHintButton = video.Owner();

  Node& hint = screen.AddChild("OnHintClick").Pin(anchor::TopRight, {-30, -28});
  hint.pivot = anchor::TopRight;
  hint.Sized({190, 160});
  hint.Add<Image>(kit::Art("Play/hint_button")).takesHits = true;
  hint.Add<AnimatedButton>().onClick.Add(controller, [&controller] { controller.OnHintClick(); });
  HintButton& button = hint.Add<HintButton>();
  Image& glow = kit::Picture(hint, "light", "Play/hint_glow");
  glow.Owner().SetSiblingIndex(0);
  button.light = glow;
  button.hintImage =
      kit::Picture(hint, "hintImage", "Play/hint_icon", {110, 110}).Owner().At({0, 10});
  Node& price = hint.AddChild("coinContainer").Pin(anchor::Bottom, {0, 26}).Sized({150, 50});
  Text& cost = kit::Lettering(price, "hintCoinText", "100", kit::type::Small, Color::Hex(0x8a4a1e));
  cost.Owner().Fill(46, 0, 0, 0);
  kit::Picture(price, "coin", "Kit/coin", {46, 46}).Owner().Pin(anchor::Left);
  controller.hintCoinText = cost;
  button.coinContainer = price;
  button.videoImage = kit::Picture(hint, "videoImage", "Play/video_mark", {60, 46})
                          .Owner()
                          .Pin(anchor::Bottom, {0, 30});
  Node& badgeHolder = hint.AddChild("freeHint").Fill();
  button.freeHintText = kit::Badge(badgeHolder, "1");
  button.freeHint = badgeHolder;
  controller.hintButton = button;
}

Node& MakeGameScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  GameController& controller = screen.Add<GameController>();
  controller.canvas = screen;

  Node& pictures = screen.AddChild("pictures").Fill(0, BottomBarHeight, 0, TopBarHeight);
  const float half = PictureSize.y * PictureScale / 2 + PictureGap / 2 + 8;
  Node& upContainer = PictureFrame(pictures, "upContainer", half);
  Node& downContainer = PictureFrame(pictures, "downContainer", -half);

  // Thrown blocks and the guide lie over both pictures.
  Node& pair = screen.AddChild("GameArea").Fill(0, BottomBarHeight, 0, TopBarHeight);
  GameArea& area = pair.Add<GameArea>();
  area.upContainer = upContainer;
  area.downContainer = downContainer;
  area.pictureBuilder = MakeLevelPicture;
  area.handGuidePrefab = [](Node& at) -> Node& {
    return *InstantiateAt("Prefabs/Guide/HandGuide", at);
  };
  area.pinchGuidePrefab = [](Node& at) -> Node& {
    return *InstantiateAt("Prefabs/Guide/PinchGuide", at);
  };
  controller.gameArea = area;

  Node& pranks = screen.AddChild("specialLevelController").Fill();
  SpecialLevelController& missions = pranks.Add<SpecialLevelController>();
  missions.canvas = pranks;
  missions.upContainer = upContainer;
  missions.downContainer = downContainer;
  const auto prefab = [](const char* path) {
    return [path = std::string(path)](Node& at) -> Node& { return *InstantiateAt(path, at); };
  };
  missions.puzzlePerformer = prefab("Prefabs/Missions/PuzzlePerformer");
  missions.grayPerformer = prefab("Prefabs/Missions/GrayPerformer");
  missions.nightPerformer = prefab("Prefabs/Missions/NightPerformer");
  missions.turnPerformer = prefab("Prefabs/Missions/TurnPerformer");
  missions.scanAreaPrefab = prefab("Prefabs/Missions/ScanArea");
  area.specialLevelController = missions;

  controller.hintTipPrefab = MakeHintTip;
  controller.reduceTimerPrefab = MakeReduceTimer;
  controller.blockModePrefab = prefab("Prefabs/Missions/BlockMode");
  controller.puzzleModePrefab = prefab("Prefabs/Missions/PuzzleMode");

  MakeBottomBar(screen, controller);
  MakeTopBar(screen, controller);
  return screen;
}

}  // namespace

void RegisterPlayTemplates() {
  Templates::Current().Add("Scenes/Game", MakeGameScene);
  RegisterPictureEffects();
  RegisterMissionTemplates();
  RegisterPlayDialogs();
  Samples::Current().Add(SceneNavigator::Game, [] { SceneNavigator::GotoLevel(1, 1); });
}

}  // namespace mirelune
