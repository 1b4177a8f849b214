/*
 * Builds the node trees of the mission effects and puts their builders into the shared templates
 * under "Prefabs/Missions/". A builder hangs one root node under the given parent, adds the
 * component that runs the effect, points that component's fields at the child nodes and returns
 * the root. Clown, Arm and Splash make the parts that several performers share. Children are added
 * from back to front, since a later sibling is drawn over an earlier one. The puzzle's slot and
 * tile builders are not registered but handed to PuzzleMode as functions.
 */
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/animator_sequence.h"
#include "kit/kit.h"
#include "play/missions/block_mode.h"
#include "play/missions/puzzle_mode.h"
#include "play/missions/special_level_controller.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

// Holds the same numbers as level_frame::PictureSize in play_templates.h but is a constant of its
// own, so a change there has to be repeated here for the puzzle to go on covering the picture.
constexpr Vec2 PictureSize{1024, 700};

// Jinx, waist-up at the lower right, who grins when a prank is done.
LevelClown& Clown(Node& performer) {
  // Anchor and pivot are the same corner, so the offset runs from corner to corner: her right edge
  // lies 10 inside the parent's and her lower edge 250 above its bottom, which puts her top at 250
  // + 684 = 934.
  Node& clown = performer.AddChild("levelClown").Pin(anchor::BottomRight, {-10, 250});
  clown.pivot = anchor::BottomRight;
  clown.Sized({504, 684});
  LevelClown& component = clown.Add<LevelClown>();
  component.clown = clown.Add<FadeGroup>();
  // She starts fully transparent on an active node, so the group's alpha has to be raised before
  // she is seen.
  component.clown->alpha = 0;
  Node& face = clown.AddChild("face").Fill();
  face.pivot = anchor::Bottom;
  face.Add<Image>(kit::Art("Play/clown_prank"));
  component.face = face;
  return component;
}

Node& Performer(Node& parent, const std::string& name) {
  Node& performer = parent.AddChild(name).Fill();
  return performer;
}

// No pin is set here, so `at` counts from the node's default anchor. MakeBlockMode needs an arm
// held by its lower end at the parent's corner and therefore builds its own.
Node& Arm(Node& parent, const std::string& name, Vec2 at, float turn) {
  Node& arm = parent.AddChild(name).Sized({140, 420}).At(at).Turned(turn);
  arm.Add<Image>(kit::Art("Play/clown_arm"));
  return arm;
}

// `frames` must hold at least one sprite, because front() on an empty vector is undefined
// behaviour. The image takes its first frame before the vector is moved into the sequence; after
// the move there would be nothing to read.
AnimatorSequence& Splash(Node& performer, std::vector<Sprite> frames) {
  Node& splash = performer.AddChild("animationSeq").Sized({240, 240}).Hidden();
  Image& image = splash.Add<Image>(frames.front());
  AnimatorSequence& sequence = splash.Add<AnimatorSequence>();
  sequence.image = image;
  sequence.sprites = std::move(frames);
  sequence.fps = 0.12f;
  return sequence;
}

Node& MakeGrayPerformer(Node& parent) {
  Node& performer = Performer(parent, "GrayPerformer");
  GrayPerfomer& component = performer.Add<GrayPerfomer>();
  component.levelClown = Clown(performer);
  Node& arm = Arm(performer, "arm", {-330, -520}, -30);
  // The brush hangs from the arm rather than from the performer, so it follows when the arm moves
  // or turns.
  kit::Picture(arm, "brush", "Play/paint_brush", {160, 160}).Owner().Pin(anchor::Top, {0, 40});
  component.leftArm = arm;
  component.rightArm = nullptr;  // One brush.
  component.animationSeq = Splash(performer, {kit::Art("Play/paint_0"), kit::Art("Play/paint_1")});
  return performer;
}

Node& MakePuzzlePerformer(Node& parent) {
  Node& performer = Performer(parent, "PuzzlePerformer");
  PuzzlePerformer& component = performer.Add<PuzzlePerformer>();
  component.levelClown = Clown(performer);
  component.leftArm = Arm(performer, "leftArm", {-380, -560}, -25);
  component.rightArm = Arm(performer, "rightArm", {-120, -600}, 20);
  component.animationSeq =
      Splash(performer, {kit::Art("Play/tile_selected"), kit::Art("Play/tile_frame")});
  return performer;
}

// The clouds and the moon start just outside the performer, by pairing an anchor on one edge with
// the opposite pivot. The upper cloud spans x from -620 to 0, the lower one begins at the right
// edge, and the moon's lower edge rests on the top edge. Changing a pivot without its anchor would
// leave part of them in view at rest. The clown is made last and so stands in front of them.
Node& MakeNightPerformer(Node& parent) {
  Node& performer = Performer(parent, "NightPerformer");
  NightPerformer& component = performer.Add<NightPerformer>();
  Node& top = performer.AddChild("cloud_top").Pin(anchor::TopLeft, {0, -260});
  top.pivot = anchor::TopRight;
  top.Sized({620, 280}).Add<Image>(kit::Art("Play/cloud"));
  component.cloud_top = top;
  Node& down = performer.AddChild("cloud_down").Pin(anchor::Right, {0, -120});
  down.pivot = anchor::Left;
  down.Sized({620, 280}).Add<Image>(kit::Art("Play/cloud"));
  component.cloud_down = down;
  Node& moon = performer.AddChild("moon").Pin(anchor::Top, {0, 0});
  moon.pivot = anchor::Bottom;
  moon.Sized({320, 320}).Add<Image>(kit::Art("Play/moon"));
  component.moon = moon;
  component.levelClown = Clown(performer);
  return performer;
}

Node& MakeTurnPerformer(Node& parent) {
  Node& performer = Performer(parent, "TurnPerformer");
  TurnPerformer& component = performer.Add<TurnPerformer>();
  component.levelClown = Clown(performer);
  component.effect = kit::Picture(performer, "effect", "Play/swirl", {160, 160});
  component.effect->Owner().At({0, -300});
  component.arm = Arm(performer, "arm", {-250, -560}, -20);
  return performer;
}

Node& MakeScanArea(Node& parent) {
  Node& window = parent.AddChild("ScanArea").Sized({400, 340});
  window.Add<ScanArea>();
  window.Add<Image>(kit::Art("Play/scan_hole"));
  // The darkness around the window reaches past every edge of the picture wherever it goes.
  constexpr float Far = 2400;
  const Color dark = Color::Hex(0x0b0620, 0.9f);
  const auto shade = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size) {
    Node& part = window.AddChild(name);
    part.anchorMin = anchorMin;
    part.anchorMax = anchorMax;
    part.pivot = pivot;
    part.sizeDelta = size;
    part.Add<Image>().color = dark;
  };
  // The side panels are 4800 tall around the window's middle and so cover the corners too. The top
  // and bottom panels add 0 to the window's own width of 400 and fill just the column above and
  // below it. No two panels overlap, which matters because the colour is translucent and an
  // overlap would show darker.
  shade("left", {0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {Far, Far * 2});
  shade("right", {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {Far, Far * 2});
  shade("top", {0, 1}, {1, 1}, {0.5f, 0}, {0, Far});
  shade("bottom", {0, 0}, {1, 0}, {0.5f, 1}, {0, Far});
  return window;
}

Node& MakePuzzleHolder(Node& parent) {
  Node& slot = parent.AddChild("PuzzleHolder").Pin(anchor::BottomLeft);
  slot.Add<Image>(kit::Art("Play/tile_slot", 20));
  slot.Add<PuzzleHolder>();
  return slot;
}

Node& MakePuzzleItem(Node& parent) {
  Node& tile = parent.AddChild("PuzzleItem").Pin(anchor::BottomLeft);
  PuzzleItem& item = tile.Add<PuzzleItem>();
  Image& picture = tile.Add<Image>();
  // The tile's own picture takes the taps for the button on the same node; the two frames above it
  // are decoration.
  picture.takesHits = true;
  item.itemImage = picture;
  item.button = tile.Add<AnimatedButton>();
  Node& frame = tile.AddChild("frame").Fill();
  frame.Add<Image>(kit::Art("Play/tile_frame", 20));
  item.frame = frame;
  Node& selected = tile.AddChild("selectFrame").Fill().Hidden();
  selected.Add<Image>(kit::Art("Play/tile_selected", 20));
  item.selectFrame = selected;
  return tile;
}

Node& MakePuzzleMode(Node& parent) {
  Node& puzzle = parent.AddChild("PuzzleMode").Sized(PictureSize);
  PuzzleMode& mode = puzzle.Add<PuzzleMode>();
  mode.columns = 4;
  mode.rows = 3;
  mode.randomCount = 5;
  mode.cellSize = 140;
  mode.rotation = 20;
  Image& mask = puzzle.Add<Image>();
  mask.color = Color::Hex(0x120a26);
  mask.takesHits = true;  // The lower picture takes no taps while the puzzle lies over it.
  mode.maskImage = mask;
  Image& whole = puzzle.AddChild("image").Fill().Add<Image>();
  whole.color = Color::White();
  mode.image = whole;
  // The order of these three siblings is their depth: tiles are drawn over the slots, and whatever
  // goes into the container is drawn over both.
  mode.holderArea = puzzle.AddChild("holderArea").Fill();
  mode.itemArea = puzzle.AddChild("itemArea").Fill();
  mode.container = puzzle.AddChild("container").Sized(PictureSize);
  mode.holderPrefab = MakePuzzleHolder;
  mode.itemPrefab = MakePuzzleItem;
  mode.stripPrefab = [](Node& at) -> Node& {
    Node& strip = at.AddChild("strip");
    strip.Add<Image>(kit::Art("Play/wipe_strip"));
    return strip;
  };
  return puzzle;
}

Node& MakeBlockMode(Node& parent) {
  Node& thrower = parent.AddChild("BlockMode").Fill();
  BlockMode& mode = thrower.Add<BlockMode>();
  mode.levelClown = Clown(thrower);
  // The pivot is the middle of the arm's lower end, set 80 below the parent's edge, so a turn
  // swings the arm from there. Hand and block are nested inside it and are carried along.
  Node& arm = thrower.AddChild("arm").Pin(anchor::BottomLeft, {220, -80});
  arm.pivot = {0.5f, 0};
  arm.Sized({140, 420}).Add<Image>(kit::Art("Play/clown_arm"));
  mode.arm = arm;
  Node& hand = arm.AddChild("hand").Pin(anchor::Top, {0, -70});
  hand.Sized({140, 140});
  mode.hand = hand;

  Node& block = hand.AddChild("blockItem").Sized({200, 200});
  BlockItem& item = block.Add<BlockItem>();
  item.image = block.Add<Image>();
  item.canvasGroup = block.Add<FadeGroup>();
  Text& count = kit::Lettering(block, "countDownTxt", "5", 72, Color::Hex(0x3c2690));
  count.Owner().Sized({120, 100});
  item.countDownTxt = count;
  item.localPostions = {{0, -10}, {0, 0}, {0, 10}};
  mode.blockItem = item;
  // Both lists grow in step, so one index gives a block and its crushed picture: kind 1 is
  // "Play/block_1" and "Play/block_1_crush". A new kind needs both pictures and a higher bound.
  for (int kind = 0; kind < 3; ++kind) {
    mode.blockSprite.push_back(kit::Art("Play/block_" + std::to_string(kind)));
    mode.blockCrushSprite.push_back(kit::Art("Play/block_" + std::to_string(kind) + "_crush"));
  }
  return thrower;
}

}  // namespace

void RegisterMissionTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Prefabs/Missions/GrayPerformer", MakeGrayPerformer);
  templates.Add("Prefabs/Missions/PuzzlePerformer", MakePuzzlePerformer);
  templates.Add("Prefabs/Missions/NightPerformer", MakeNightPerformer);
  templates.Add("Prefabs/Missions/TurnPerformer", MakeTurnPerformer);
  templates.Add("Prefabs/Missions/ScanArea", MakeScanArea);
  templates.Add("Prefabs/Missions/PuzzleMode", MakePuzzleMode);
  templates.Add("Prefabs/Missions/BlockMode", MakeBlockMode);
}

}  // namespace mirelune
