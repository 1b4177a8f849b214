/*
 * Builds the screen a level is played on as a tree of nodes, and makes it known under its content
 * path. MakeLevelScene lays down the night, has the caller add a controller, and then adds the two
 * framed pictures, the nodes over them and the bars, storing what it builds in the controller's
 * fields. Later children lie over earlier ones, so the order of building is also the order of
 * drawing. The two picture containers are shared by GameArea and SpecialLevelController.
 * RegisterPlayTemplates also names the pictures to decode before the game scene opens.
 */
#include <fmt/format.h>
#include "catalog/counters/coin_group.h"
#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "templates/catalog/counters.h"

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
#include "templates/play/challenge/challenge_templates.h"
#include "templates/play/play_templates.h"
#include "templates/play/score/score_templates.h"

namespace mirelune {
namespace {

using namespace level_frame;

// The frames, their distance from the middle and the night strips multiply PictureSize by this,
// while the container is scaled as a node. They must go on using the same value, or the frames no
// longer fit the pictures.
constexpr float PictureScale = 1;

// A picture's frame, and the clipped place inside it where the picture zooms and pans. The frame
// is four thin edges, so that nothing is drawn twice under the picture.
Node& PictureFrame(Node& screen, const std::string& name, float centreY) {
  const Vec2 inner = PictureSize * PictureScale;
  Node& frame = screen.AddChild(name + "Frame").Sized(inner + Vec2(2 * Rim, 2 * Rim));
  frame.At({0, centreY});
  const auto edge = [&](const char* side, Vec2 at, Vec2 size) {
    Node& strip = frame.AddChild(side).Pin(at).Sized(size);
    strip.Add<Image>().color = FrameCream;
  };
  // The top and bottom edges run the full width, corners included, and the side edges take just
  // the inner height, so no two edges overlap at a corner.
  edge("top", anchor::Top, {inner.x + 2 * Rim, Rim});
  edge("bottom", anchor::Bottom, {inner.x + 2 * Rim, Rim});
  edge("left", anchor::Left, {Rim, inner.y});
  edge("right", anchor::Right, {Rim, inner.y});
  // The container keeps the unscaled PictureSize and is scaled as a node, so whatever is put
  // inside works in picture units at any PictureScale. The mask clips a picture that is zoomed or
  // panned past the frame.
  Node& container = frame.AddChild(name).Sized(PictureSize).Scaled(PictureScale);
  container.Add<RectMask>();
  return container;
}

}  // namespace

Node& MakeHintTip(Node& parent) {
  Node& tip = parent.AddChild("HintTip").Pin(anchor::TopRight, {-40, -220});
  tip.pivot = anchor::TopRight;
  tip.Sized({640, 200});
  tip.Add<Image>(kit::Art("Play/tip_bubble", 60));
  tip.Add<HintTipAnim>();
  Text& words = kit::Paragraph(tip, "words",
                               "Your hint is on us now. A short video plays when the level ends.",
                               {kit::type::Small, kit::Ground::Paper, 560});
  // Insets of 40 on the left and right leave 640 - 80 = 560 units, the width given to the
  // paragraph above. Change the two together.
  words.Owner().Fill(40, 30, 40, 30);
  return tip;
}

Node& MakeReduceTimer(Node& parent) {
  Node& effect = parent.AddChild("ReduceTimer").Sized({300, 120}).At({-300, 40});
  HintReduceTimerAnim& anim = effect.Add<HintReduceTimerAnim>();
  anim.clock = kit::Picture(effect, "clock", "Play/clock", {78, 90});
  anim.clock->Owner().Pin(anchor::Left);
  // The hand is a child of the clock face, so it moves, turns and scales along with it.
  anim.clockPoint = kit::Picture(anim.clock->Owner(), "hand", "Play/clock_hand", {10, 36});
  anim.clockPoint->Owner().At({0, 0});
  anim.reduceText = kit::Lettering(effect, "reduceText", "-10s", 64, Color::Hex(0x6a0d1c));
  anim.reduceText->color = Color::Hex(0xff7a66);
  // The left inset of 90 keeps the lettering clear of the clock, which is 78 wide.
  anim.reduceText->Owner().Fill(90, 0, 0, 0);
  return effect;
}

namespace {

Node& MakeListSlot(Node& parent) {
  // The slot is 136 wide, and MakeBottomBar's list spacing is worked out from that. The children
  // go in from back to front: ring, background, star.
  Node& slot = parent.AddChild("slot").Sized({136, 136});
  DifferencesListItem& item = slot.Add<DifferencesListItem>();
  kit::Picture(slot, "ring", "Play/slot_filled");
  item.bgImg = kit::Picture(slot, "bgImg", "Play/slot");
  item.starImg = kit::Picture(slot, "starImg", "Play/star", {96, 96});
  item.starSprite = kit::Art("Play/star");
  return slot;
}

}  // namespace

BottomBar& MakeBottomBar(Node& screen) {
  Node& bar = screen.AddChild("bottomBar").Pin(anchor::Bottom, {0, 14});
  bar.pivot = anchor::Bottom;
  // The bar stands 14 units above the screen's bottom and is 24 lower than the height kept for it,
  // so its top ends 10 units below the picture region: 14 + (BottomBarHeight - 24) =
  // BottomBarHeight - 10.
  bar.Sized({1040, BottomBarHeight - 24});
  BottomBar& clock = bar.Add<BottomBar>();
  clock.battleFrame = nullptr;  // A run of levels puts its own frame here.

  Node& face =
      kit::Picture(bar, "clock", "Play/clock", {90, 104}).Owner().Pin(anchor::TopLeft, {62, -56});
  // Set to the centre so that the offset above places the middle of the face, and not its corner.
  face.pivot = anchor::Center;
  clock.clock = face;
  // The bar turns this empty node, not the hand. The hand is 28 tall and raised by 12, so its foot
  // lies at 12 - 14 = -2, just past the axle, and it swings round its foot. The fast hand below
  // works the same way: 18 - 20 = -2.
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
  // The mask is 620 - 8 = 612 wide and starts 4 units in, which leaves a rim of 4 at both ends of
  // the track. Mask and fill are pivoted on their left edge, so a change of width moves the right
  // end alone.
  Node& mask = track.AddChild("progressMask").Pin(anchor::Left, {4, 0});
  mask.pivot = anchor::Left;
  mask.Sized({BarWidth - 8, 36});
  mask.Add<RectMask>();
  Node& fill = mask.AddChild("progress").Pin(anchor::Left);
  fill.pivot = anchor::Left;
  fill.Sized({BarWidth - 8, 36});
  clock.progress = fill.Add<Image>(kit::Art("Play/bar_fill", 18));
  // The usual fill comes first and the warning fill second. The first is the same art the bar
  // starts with.
  clock.progressImgs = {kit::Art("Play/bar_fill", 18), kit::Art("Play/bar_fill_warning", 18)};
  clock.progressMask = mask;
  // The full length of the bar, 612, which must stay equal to the widths of the mask and the fill.
  clock.progressMaxSize = BarWidth - 8;

  Text& digits =
      kit::Label(bar, "digitTime", "02:00", {kit::type::Heading, kit::Ground::Night, 220});
  digits.Owner().Pin(anchor::TopRight, {-10, -60});
  digits.Owner().pivot = anchor::Right;
  digits.fontSize = 64;
  clock.digitTime = digits;

  Node& viewport = bar.AddChild("viewport").Pin(anchor::BottomLeft, {10, 4});
  viewport.pivot = anchor::BottomLeft;
  // Five slots with their gaps take 5 * 136 + 4 * 20 = 760 units and fit in 780. A sixth would
  // bring the row to 916, and the mask would cut it off.
  viewport.Sized({780, 150});
  clock.viewportMask = viewport.Add<RectMask>();
  Node& content = viewport.AddChild("scrollViewContent").Fill();
  clock.scrollViewContent = content;
  Node& list = content.AddChild("list").Fill();
  HorizontalLayout& row = list.Add<HorizontalLayout>();
  row.spacing = {20, 0};
  clock.list = list;
  // The bar is handed the function that builds a slot, not a finished node, so it can make as many
  // slots as a level needs.
  clock.listItemPrefab = MakeListSlot;
  // The step from one slot to the next: 136 for the slot and 20 for the row's spacing. It must
  // follow a change to either.
  clock.listSpacing = 156;

  Text& count =
      kit::Label(bar, "foundCount", "(0/5)", {kit::type::Heading, kit::Ground::Night, 220});
  count.color = kit::palette::GoldText;
  count.Owner().Pin(anchor::BottomRight, {-10, 70});
  count.Owner().pivot = anchor::Right;
  clock.foundCount = count;

  // The warning hangs on the screen and not on the bar, so that it can cover the whole screen. It
  // starts both inactive and fully transparent, so showing it takes activating the node as well as
  // raising the alpha.
  Node& warning = screen.AddChild("warningBg").Fill();
  Image& edge = warning.Add<Image>(kit::Art("Play/warning_edge", 90));
  edge.color.a = 0;
  warning.SetActive(false);
  clock.warningBg = edge;
  return clock;
}

namespace {

void MakeTopBar(Node& screen, GameController& controller) {
  // The handlers in this function hold the controller by reference, so it has to live as long as
  // they can be called.
  MakePauseButton(screen, "OnPauseClick", controller, [&controller] { controller.OnPauseClick(); });

  AnimatedButton& opinion =
      kit::RoundButton(screen, "OnFeedbackClicked", "Play/opinion_button", kit::Violet, 120);
  opinion.Owner().Pin(anchor::TopLeft, {200, -45});
  opinion.Owner().pivot = anchor::TopLeft;
  opinion.onClick.Add(controller, [&controller] { controller.OnFeedbackClicked(); });

  CoinGroup& coins = CoinCounter(screen, true);
  Node& counter = coins.Owner().Pin(anchor::Top, {-10, -75});
  // The counter also serves as a button, so its height is set to that of a tap target while its
  // width stays as it was.
  counter.Sized({counter.Width(), kit::measure::TapTarget});
  controller.coinGroupButton = counter;

  WireHintCorner(screen, controller);
}

// The night shows only round the pictures, so that it is not drawn where they cover it.
void NightAroundThePictures(Node& screen) {
  // A screen without a "night" child, or whose "night" carries no image, is left as it is.
  Node* whole = screen.NeedChild("night");
  Image* night = whole ? whole->Need<Image>() : nullptr;
  if (!night) return;
  const Sprite sky = night->sprite;
  const Rect region = sky.region;
  // The bands reach 4 units past the heights kept for the bars, so no seam opens where they meet
  // the strips of NightBetween.
  const float top = TopBarHeight + 4, bottom = BottomBarHeight + 4;
  const auto band = [&](const char* name, Vec2 at, float height, float from, float to) {
    Node& strip = screen.AddChild(name).Pin(at).Sized({Canvas::ReferenceResolution.x, height});
    // With the anchors at both sides and no extra width, the band follows the width of the screen.
    // This overrides the reference width given above; the height stays fixed.
    strip.anchorMin.x = 0;
    strip.anchorMax.x = 1;
    strip.sizeDelta.x = 0;
    Sprite part = sky;
    // The band shows a slice of the sky, given as shares of its height counted from the bottom. In
    // a region that starts at 0 and is 1000 high, the top band takes 880 to 1000 and the bottom
    // band 0 to 140.
    part.region = {{region.min.x, region.min.y + region.Height() * from},
                   {region.max.x, region.min.y + region.Height() * to}};
    strip.Add<Image>(part).color = night->color;
    strip.SetSiblingIndex(0);
  };
  band("nightTop", anchor::Top, top, 0.88f, 1);
  band("nightBottom", anchor::Bottom, bottom, 0, 0.14f);
  whole->SetActive(false);
}

// Plain night in the gaps round and between the two frames, whatever the screen's shape.
void NightBetween(Node& pictures, float frameCentre) {
  constexpr float Overlap = 4;
  const Vec2 frame = PictureSize * PictureScale + Vec2(16, 16);
  // The two frames lie at equal distances above and below the middle, so one reach serves both the
  // top and the bottom strip.
  const float reach = frameCentre + frame.y / 2;  // From the middle to a frame's outer edge.
  const auto strip = [&](const char* name, Vec2 min, Vec2 max, Vec2 pivot, Vec2 size) {
    Node& gap = pictures.AddChild(name);
    gap.anchorMin = min;
    gap.anchorMax = max;
    gap.pivot = pivot;
    gap.sizeDelta = size;
    gap.Add<Image>().color = kit::palette::Night;
    gap.SetSiblingIndex(0);
  };
  // The strip spans half the parent less half a frame, plus the overlap. With a parent 1080 wide
  // and a frame of 1000, that is 540 - 500 + 4 = 44 units, so it ends 4 units under the frame,
  // whose edge is at 40.
  strip("nightLeft", {0, 0}, {0.5f, 1}, anchor::Left, {Overlap - frame.x / 2, 0});
  strip("nightRight", {0.5f, 0}, {1, 1}, anchor::Right, {Overlap - frame.x / 2, 0});
  strip("nightTop", {0, 0.5f}, {1, 1}, anchor::Top, {0, Overlap - reach});
  strip("nightBottom", {0, 0}, {1, 0.5f}, anchor::Bottom, {0, Overlap - reach});
  // The frames are PictureGap apart, and twice that height tucks the strip half a gap behind both
  // of them.
  strip("nightMiddle", {0, 0.5f}, {1, 0.5f}, anchor::Center, {0, 2 * PictureGap});
}

}  // namespace

// Fills in the glow and the icon alone. The price row, the video mark and the free badge are
// assigned to the button by MakeHintCorner, so another caller has to set what it needs.
HintButtonParts MakeHintButton(Node& screen, const Object& owner, std::function<void()> onClick) {
  Node& hint = screen.AddChild("OnHintClick").Pin(anchor::TopRight, {-30, -28});
  hint.pivot = anchor::TopRight;
  hint.Sized({190, 160});
  hint.Add<Image>(kit::Art("Play/hint_button")).takesHits = true;
  hint.Add<AnimatedButton>().onClick.Add(owner, std::move(onClick));
  HintButton& button = hint.Add<HintButton>();
  Image& glow = kit::Picture(hint, "light", "Play/hint_glow");
  glow.Owner().SetSiblingIndex(0);
  button.light = glow;
  button.hintImage =
      kit::Picture(hint, "hintImage", "Play/hint_icon", {110, 110}).Owner().At({0, 10});
  Node& price = hint.AddChild("coinContainer").Pin(anchor::Bottom, {0, 26}).Sized({150, 50});
  Text& cost = kit::Lettering(price, "hintCoinText", "100", kit::type::Small, Color::Hex(0x8a4a1e));
  // The left inset equals the coin's width, so the number is laid out beside the coin and not over
  // it.
  cost.Owner().Fill(46, 0, 0, 0);
  kit::Picture(price, "coin", "Kit/coin", {46, 46}).Owner().Pin(anchor::Left);
  return {button, cost};
}

AnimatedButton& MakePauseButton(Node& screen, const char* name, const Object& owner,
                                std::function<void()> onClick) {
  AnimatedButton& pause = kit::IconButton(screen, name, "Kit/icon_pause", kit::Violet);
  pause.Owner().Pin(anchor::TopLeft, {30, -30});
  pause.Owner().pivot = anchor::TopLeft;
  pause.onClick.Add(owner, std::move(onClick));
  return pause;
}

HintCornerParts MakeHintCorner(Node& screen, const Object& owner, std::function<void()> onVideo,
                               std::function<void()> onHint) {
  AnimatedButton& video =
      kit::IconButton(screen, "OnGetCoinsClick", "Play/video_mark", kit::Violet, 130);
  // The hint button covers 30 to 220 units from the right edge, so an offset of 230 leaves a gap
  // of 10 between the two buttons.
  video.Owner().Pin(anchor::TopRight, {-230, -40});
  video.Owner().pivot = anchor::TopRight;
  video.onClick.Add(owner, std::move(onVideo));

  auto [button, cost] = MakeHintButton(screen, owner, std::move(onHint));
  Node& hint = button.Owner();
  // The parent of the cost text is the row that also holds the coin, so switching this node shows
  // or hides both together.
  button.coinContainer = cost.Owner().Parent();
  // The mark takes nearly the same place as the price row, 30 units up against 26, so the two
  // would overlap if they were shown at once.
  button.videoImage = kit::Picture(hint, "videoImage", "Play/video_mark", {60, 46})
                          .Owner()
                          .Pin(anchor::Bottom, {0, 30});
  // The badge gets a holder of its own, so that it can be switched without touching the rest of
  // the button.
  Node& badgeHolder = hint.AddChild("freeHint").Fill();
  button.freeHintText = kit::Badge(badgeHolder, "1");
  button.freeHint = badgeHolder;
  return {video.Owner(), button, cost};
}

Node& MakeLevelScreen(Node& parent) {
  Node& screen = kit::Screen(parent);
  NightAroundThePictures(screen);
  return screen;
}

PicturePairParts MakePicturePair(Node& screen) {
  Node& pictures = screen.AddChild("pictures").Fill(0, BottomBarHeight, 0, TopBarHeight);
  // The distance from the middle to the centre of a frame. With a picture 700 high, a gap of 20
  // and a rim of 8 it is 350 + 10 + 8 = 368; one frame goes that far up and the other that far
  // down.
  const float half = PictureSize.y * PictureScale / 2 + PictureGap / 2 + Rim;
  NightBetween(pictures, half);
  Node& upContainer = PictureFrame(pictures, "upContainer", half);
  Node& downContainer = PictureFrame(pictures, "downContainer", -half);
  return {pictures, upContainer, downContainer};
}

Node& MakeLevelScene(Node& parent, const std::function<GameController&(Node&)>& addController) {
  Node& screen = MakeLevelScreen(parent);
  // The caller adds the controller, so a level of another kind can bring its own type of
  // GameController and keep the same screen. It has to exist before the steps below, which fill
  // its fields and tie the buttons to it.
  GameController& controller = addController(screen);
  controller.canvas = screen;

  auto [pictures, upContainer, downContainer] = MakePicturePair(screen);

  // Thrown blocks and the guide lie over both pictures.
  Node& pair = screen.AddChild("GameArea").Fill(0, BottomBarHeight, 0, TopBarHeight);
  GameArea& area = pair.Add<GameArea>();
  area.upContainer = upContainer;
  area.downContainer = downContainer;
  // The containers are still empty here. The area receives the function that fills one of them
  // with a picture and its differences.
  area.pictureBuilder = MakeLevelPicture;
  // The path is looked up when the guide is asked for, not now, so the template needs to be
  // registered by then but not before this scene is built.
  area.handGuidePrefab = [](Node& at) -> Node& {
    return *InstantiateAt("Prefabs/Guide/HandGuide", at);
  };
  area.pinchGuidePrefab = [](Node& at) -> Node& {
    return *InstantiateAt("Prefabs/Guide/PinchGuide", at);
  };
  controller.gameArea = area;

  // Added after the pictures and before the bars, so what the missions put here lies over the
  // pictures and under the buttons.
  Node& pranks = screen.AddChild("specialLevelController").Fill();
  SpecialLevelController& missions = pranks.Add<SpecialLevelController>();
  missions.canvas = pranks;
  missions.upContainer = upContainer;
  missions.downContainer = downContainer;
  const auto prefab = [](const char* path) {
    // The path is copied into the function, which therefore does not depend on the pointer it was
    // made from.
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

  // The bars come last, and the top bar after the bottom one, so the pause, opinion and hint
  // buttons lie over the warning sheet that MakeBottomBar adds to the screen.
  controller.bottomBar = MakeBottomBar(screen);
  MakeTopBar(screen, controller);
  return screen;
}

namespace {

Node& MakeGameScene(Node& parent) {
  return MakeLevelScene(
      parent, [](Node& screen) -> GameController& { return screen.Add<GameController>(); });
}

}  // namespace

void RegisterPlayTemplates() {
  Templates::Current().Add("Scenes/Game", MakeGameScene);
  Templates::Current().Add("Prefabs/Hint/ReduceTimer", MakeReduceTimer);
  Templates::Current().Add("Prefabs/Hint/HintTip", MakeHintTip);
  RegisterPictureEffects();
  RegisterMissionTemplates();
  RegisterPlayDialogs();
  RegisterChallengeTemplates();
  RegisterScoreTemplates();
  // The level's pictures are decoded behind the scene change, once for both halves.
  Scenes::Current().SetPictures(SceneNavigator::Game, [] {
    std::vector<std::string> paths;
    const LevelInfo* level = LevelManager::Instance().GetCurrentLevelInfo();
    // With no current level the list stays empty, and even the screen's own art below is not
    // named.
    if (!level) return paths;
    // The number is padded to three digits: level 7 gives "Pictures/Pic_007", and level 1234 keeps
    // its four digits.
    const std::string base = fmt::format("Pictures/Pic_{:03}", level->Id);
    std::vector<std::shared_ptr<PictureTemplate>> sources;
    // This mission has two different pictures, such as Pic_007a and Pic_007b, with a template for
    // each. Otherwise one picture and one template serve both halves.
    if (level->MissionType == MissionType::Same) {
      paths = {base + "a", base + "b"};
      sources = {StoryAssetsManager::GetSamePictureAreaPrefab(level->Id, "a"),
                 StoryAssetsManager::GetSamePictureAreaPrefab(level->Id, "b")};
    } else {
      paths = {base};
      sources = {StoryAssetsManager::GetPictureAreaPrefab(level->Id)};
    }
    // The screen's own art, which the first level of a run would otherwise decode as it is built.
    for (const char* art : {"bar_fill", "bar_fill_warning", "bar_track", "clock", "clock_hand",
                            "clock_hand_short", "correct_mark", "hint_button", "hint_glow",
                            "hint_icon", "opinion_button", "slot", "slot_filled", "sparkle", "star",
                            "video_mark", "warning_edge", "wrong_left", "wrong_right"}) {
      paths.push_back(std::string("Play/") + art);
    }
    for (const auto& source : sources) {
      // A level without a template still has its base picture and the screen's art decoded; just
      // the sprites of its differences are left out.
      if (!source) continue;
      for (const DiffItemTemplate& item : source->diffItems) {
        for (const std::string& path : {item.sprite, item.anotherSprite}) {
          // Either sprite of a difference may be empty and is then skipped. A path used by several
          // differences is listed once for each use.
          if (!path.empty()) paths.push_back(path);
        }
      }
    }
    return paths;
  });
  // The level the player stands on.
  Samples::Current().Add(SceneNavigator::Game, [] {
    // The chapter and level are read when the sample is opened, so it follows the player's
    // progress since registration.
    const LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
  });
}

}  // namespace mirelune
