/*
 * Builds the play scenes for community levels and the blinds that close over their pictures. One
 * template makes both scenes: the controller type and the timedRun flag tell a single photo level
 * from an online run, which also gets a progress frame in its bottom bar. The screen, the picture
 * pair, the bottom bar and the marks come from the shared play templates, and this code adds the
 * photo areas and links it all to the controller.
 */
#include "catalog/counters/coin_group.h"
#include "community/battle/battle_performer.h"
#include "community/battle/blind_effect.h"
#include "community/battle/photo_battle_controller.h"
#include "community/battle/photo_game_area.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "kit/kit.h"
#include "play/clock/bottom_bar.h"
#include "play/hints/hint_button.h"
#include "templates/catalog/counters.h"
#include "templates/community/battle_templates.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 PictureSize{1024, 700};

// One photo of a user level, filling the framed place that it is made in.
Node& MakePhotoPicture(Node& container) {
  Node& picture = container.AddChild("picture").Sized(PictureSize);
  Image& raw = picture.Add<Image>();
  // The picture itself has to receive the taps, since finding a difference means touching a spot
  // on it.
  raw.takesHits = true;
  PhotoPictureArea& area = picture.Add<PhotoPictureArea>();
  area.rawImage = raw;
  area.correctMarkPrefab = MakeCorrectMark;
  area.wrongMarkPrefab = MakeWrongMark;
  area.diffItems = nullptr;  // A user level has no overlays of its differences.
  return picture;
}

// The slats close over the pictures at an angle, in the night's violet.
Node& MakeBlindEffect(Node& parent) {
  Node& node = parent.AddChild("BlindEffect");
  // Cuts the slats off at the node's edge; being set at an angle, they would otherwise stick out
  // past the pictures.
  node.Add<RectMask>();
  BlindEffect& effect = node.Add<BlindEffect>();
  effect.selfRect = node;
  Node& container = node.AddChild("container").Fill();
  effect.container = container;
  effect.cellSize = 120;
  effect.rotation = 20;
  effect.cellPrefab = [](Node& at) -> Node& {
    Node& slat = at.AddChild("slat");
    slat.Add<Image>(kit::Art("Battle/blind_slat"));
    // A slat starts turned about its vertical axis to the edge-on angle, so a new one does not
    // cover the pictures yet.
    slat.rotation = {0, BlindEffect::EdgeOn, 0};
    return slat;
  };
  return node;
}

void MakeTopBar(Node& screen, PhotoBattleController& controller) {
  MakePauseButton(screen, "OnBackClick", controller, [&controller] { controller.OnBackClick(); });

  CoinGroup& coins = CoinCounter(screen, true);
  // Keeps the counter's width and raises its height to a full tap target, as this counter takes
  // taps.
  coins.Owner().Sized({coins.Owner().Width(), kit::measure::TapTarget});
  coins.Owner().Pin(anchor::Top, {-10, -75});
  controller.coinGroupButton = coins.Owner();

  WireHintCorner(screen, controller);
}

// The run's frame where the found list would be: three segments side by side, a gold mark
// between two legs, and the player's marker, which walks along them.
void MakeBattleFrame(BottomBar& bar) {
  constexpr int Segments = 3;
  constexpr Vec2 SegmentSize{250, 44};
  Node& holder = bar.Owner().AddChild("battleFrame").Pin(anchor::BottomLeft, {24, 40});
  holder.pivot = anchor::BottomLeft;
  // As wide as the three segments together, 250 * 3 = 750, and higher than their 44 to leave room
  // for the marker.
  holder.Sized({SegmentSize.x * Segments, 110});
  BattlePerformer& frame = holder.Add<BattlePerformer>();
  Node& row = holder.AddChild("segments").Pin(anchor::Left).Sized({SegmentSize.x * Segments, 44});
  row.pivot = anchor::Left;
  frame.horizontalLayoutGroup = row.Add<HorizontalLayout>();
  for (int i = 0; i < Segments; ++i) {
    Node& segment = row.AddChild("segment").Sized(SegmentSize);
    segment.Add<Image>(kit::Art("Battle/frame_segment", 22));
    BattleFrameItem& item = segment.Add<BattleFrameItem>();
    item.selfRect = segment;
    Node& mark = kit::Picture(segment, "mark", "Battle/frame_mark", {36, 64}).Owner();
    mark.Pin(anchor::Right);
    // Marks start hidden, and the item keeps the node so that its mark can be shown later.
    mark.SetActive(false);
    item.mark = mark;
    // Added in the same order as the children of the row, so the list runs from left to right
    // along the run.
    frame.frameItemList.emplace_back(item);
  }
  // The track has no width of its own: it is a starting point at the left end of the segments,
  // from which the marker's position counts.
  Node& track = holder.AddChild("markers").Pin(anchor::Left).Sized({0, 96});
  Node& marker = kit::Picture(track, "userSelf", "Battle/runner", {96, 96}).Owner();
  marker.Pin(anchor::Left);
  BattleUserItem& user = marker.Add<BattleUserItem>();
  user.selfRect = marker;
  frame.userSelf = user;
  bar.battleFrame = frame;
  // The frame takes the place of the found list, so the list is hidden. A bar without a viewport
  // mask is left as it is.
  if (Node* found = bar.viewportMask ? &bar.viewportMask->Owner() : nullptr)
    found->SetActive(false);
}

// Controller must offer the fields set below, which both battle controllers do. timedRun decides
// nothing but the progress frame.
template <class Controller>
Node& MakeBattleScene(Node& parent, bool timedRun) {
  Node& screen = MakeLevelScreen(parent);
  Controller& controller = screen.Add<Controller>();
  controller.canvas = screen;
  auto [pictures, upContainer, downContainer] = MakePicturePair(screen);

  // Over both pictures, where the blinds close.
  Node& pair = screen.AddChild("GameArea");
  // Copies the full placement of the picture pair, anchors, pivot, size and offset, so that the
  // blinds cover exactly the pictures. Leaving one out would shift or resize the area.
  pair.anchorMin = pictures.anchorMin;
  pair.anchorMax = pictures.anchorMax;
  pair.pivot = pictures.pivot;
  pair.sizeDelta = pictures.sizeDelta;
  pair.anchoredPosition = pictures.anchoredPosition;
  PhotoGameArea& area = pair.Add<PhotoGameArea>();
  area.upContainer = upContainer;
  area.downContainer = downContainer;
  area.upPicArea = MakePhotoPicture(upContainer).Need<PhotoPictureArea>();
  area.downPicArea = MakePhotoPicture(downContainer).Need<PhotoPictureArea>();
  // Read back from the two fields above, so this has to come after the pictures are made.
  area.upArea = area.upPicArea.Get();
  area.downArea = area.downPicArea.Get();
  // The builder used for the first two pictures is also handed over, so later ones can be made the
  // same way.
  area.picAreaPrefab = MakePhotoPicture;
  area.specialLevelController = nullptr;  // A community level has no mission of its own.
  controller.gameArea = area;

  controller.hintTipPrefab = MakeHintTip;
  // Wraps the shared builder to give the effect its own place on this screen, up from the bottom
  // edge and left of the middle.
  controller.reduceTimerPrefab = [](Node& at) -> Node& {
    Node& effect = MakeReduceTimer(at);
    effect.Pin(anchor::Bottom, {-300, 300});
    return effect;
  };
  BottomBar& bar = MakeBottomBar(screen);
  controller.bottomBar = bar;
  // Needs the finished bar, as the frame is built inside it and hides its found list.
  if (timedRun) MakeBattleFrame(bar);
  MakeTopBar(screen, controller);
  return screen;
}

}  // namespace

void RegisterBattleScenes() {
  Templates& templates = Templates::Current();
  // The return type has to be spelled out: without it the lambda would return a Node by value and
  // not the reference a template gives back.
  templates.Add(std::string("Scenes/") + SceneNavigator::PhotoBattle, [](Node& parent) -> Node& {
    return MakeBattleScene<PhotoBattleController>(parent, false);
  });
  templates.Add(std::string("Scenes/") + SceneNavigator::OnlineBattle, [](Node& parent) -> Node& {
    return MakeBattleScene<OnlineBattleController>(parent, true);
  });
  templates.Add(BlindEffect::TemplatePath, MakeBlindEffect);
}

}  // namespace mirelune
