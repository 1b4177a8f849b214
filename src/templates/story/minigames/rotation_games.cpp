/*
 * Builds the trees of three turning games and registers each as a template and as a sample. A
 * constant table before each builder gives the layout and angles, and the builder makes one
 * component for each entry, in table order, and adds it to the game's list. The gears and the
 * pipes end in a switched-off chest or box with a prize to collect, while the carved box ends in a
 * switched-off button. All three fill the solved area with the prize and a line of text.
 */
#include <array>
#include <string>

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "story/minigames/rotation_dialogs.h"
#include "templates/story/mini_game_sheet.h"
#include "templates/story/minigames/lock_game_parts.h"
#include "templates/story/minigames/lock_games.h"

namespace mirelune {
namespace {

using namespace locks;

// --- Gear locker -------------------------------------------------------------------------------

struct GearPlace {
  Vec2 at;
  float size = 0;
  // The turn the gear is given when the board is built, while its target node stays unturned.
  float startAngle = 0;
  int drives = -1;  // The gear it turns along with it, or -1.
};
// The big gear turns the middle one, which turns the small one: set them from the top down.
constexpr std::array<GearPlace, 3> Gears{
    {{{-170, 170}, 300, 110, 1}, {{150, 10}, 250, 235, 2}, {{-90, -230}, 220, 300, -1}}};
constexpr Vec2 WallSize{760, 700};

Node& MakeGearLockerDialog(Node& parent) {
  auto frame = MiniGameSheet<GearLockerDialog>(parent);
  GearLockerDialog& game = frame.dialog;

  Node& stage = frame.play.AddChild("stage").Sized(WallSize);
  Image& wall = kit::Picture(stage, "gearLockerGame", "Locks/clock_wall", WallSize);
  wall.takesHits = true;
  GearLockerGame& board = wall.Owner().Add<GearLockerGame>();
  game.gearLockerGame = board;

  // The belts' node is made before the gears, so it comes ahead of them among the wall's children,
  // though its lines are added only in the second loop.
  Node& belts = wall.Owner().AddChild("belts").Fill();
  // Plain pointers kept by index, so that the second loop can link one gear to another.
  std::array<GearItem*, Gears.size()> items{};
  for (std::size_t i = 0; i < Gears.size(); ++i) {
    const GearPlace& place = Gears[i];
    // The target shares the gear's centre but is a separate node, so the mark stays put while the
    // gear turns. For the 300 gear the mark's centre is 300 / 2 + 26 = 176 above the centre, just
    // outside the rim.
    Node& target = wall.Owner().AddChild("target" + std::to_string(i)).At(place.at).Sized({10, 10});
    kit::Picture(target, "mark", "Locks/gear_mark", {64, 64}).Owner().At({0, place.size / 2 + 26});
    Image& picture = kit::Picture(wall.Owner(), "gear" + std::to_string(i), "Locks/gear",
                                  {place.size, place.size});
    Node& gear = picture.Owner().At(place.at).Turned(place.startAngle);
    // The whole round takes the press, between the teeth too, so the drag turns this gear.
    gear.AddChild("round").Fill().Add<RoundHitArea>();
    GearItem& item = gear.Add<GearItem>();
    item.gear = gear;
    item.target = target;
    items[i] = &item;
    board.gearItems.emplace_back(item);
  }
  // Linking needs a second pass, because a gear may drive one that comes later in the table: gear
  // 0 drives gear 1, which drives gear 2.
  for (std::size_t i = 0; i < Gears.size(); ++i) {
    // This test must come before drives is used as an index, since -1 is not a place in the array.
    if (Gears[i].drives < 0) {
      items[i]->connectGear = nullptr;  // It turns no other gear.
      continue;
    }
    items[i]->connectGear.emplace_back(*items[Gears[i].drives]);
    // The belts' node and each line fill the wall, so the gears' own centres serve as the line's
    // points.
    Line& belt = belts.AddChild("belt" + std::to_string(i)).Fill().Add<Line>();
    belt.points = {Gears[i].at, Gears[Gears[i].drives].at};
    belt.width = 46;
    belt.color = Color::Hex(0x2e2440);
  }

  // The chest hangs from the stage and not from the wall, so the wall can be switched without it.
  Node& chest = kit::Picture(stage, "chest", "Locks/chest_open", {640, 460}).Owner().At({0, -80});
  Image& ticket = PrizePicture(chest, "ticket", "Locks/ferry_ticket", {220, 220}, game,
                               &GearLockerDialog::OnCollectClick);
  ticket.Owner().At({0, 150});
  game.ticket = ticket.Owner();
  Node& slot = kit::Slot(chest, "clueImg", 140).Owner().At({0, 360});
  // The slot shows at 140 * 0.6 = 84 a side.
  slot.scale = {0.6f, 0.6f};
  game.clueImg = slot;
  // The ticket and the slot are children of the chest, so this one switch hides them too.
  chest.SetActive(false);
  game.chest = chest;

  Prize(frame.solved, "Locks/ferry_ticket", {300, 300}, "A ferry ticket to Heron Island.");
  return game.Owner();
}

// --- Carved box --------------------------------------------------------------------------------

struct Tile {
  // The distance from start to 0 must be a whole number of steps. With a step of 180, a start of
  // 90 would swing between 90 and 270 and never stand at 0. Tiles 1 and 8 start at 0, already
  // upright.
  int start;
  int step;
};
// Most tiles turn a quarter; the moon's middle and the heron's feet turn half a turn.
constexpr std::array<Tile, 9> Tiles{{{90, 90},
                                     {0, 90},
                                     {270, 90},
                                     {180, 90},
                                     {180, 180},
                                     {90, 90},
                                     {270, 90},
                                     {180, 180},
                                     {0, 90}}};

Node& MakeHiddenBoxDialog(Node& parent) {
  auto frame = MiniGameSheet<HiddenBoxDialog>(parent);
  HiddenBoxDialog& game = frame.dialog;

  Node& box = kit::Picture(frame.play, "box", "Locks/carved_box", {700, 700}).Owner();
  Node& grid = kit::Grid(box, "cells", 3, {6, 6}).Pin(anchor::Center);
  for (std::size_t i = 0; i < Tiles.size(); ++i) {
    // The index picks the picture as well as the cell, so the grid's order, left to right and top
    // down, is the order of the heron pictures.
    Image& tile = kit::Picture(grid, "cell" + std::to_string(i), "Locks/heron_" + std::to_string(i),
                               {196, 196});
    tile.takesHits = true;
    tile.Owner().Turned(static_cast<float>(Tiles[i].start));
    HiddenBoxCell& cell = tile.Owner().Add<HiddenBoxCell>();
    cell.eulerAngles = Tiles[i].step;
    // Every tile is right when it stands upright, so the puzzle is set by the start angles alone.
    cell.answerAngles = 0;
    game.cells.emplace_back(cell);
  }
  AnimatedButton& open = kit::WideButton(frame.play, "OnOpenClick", "OPEN THE BOX", kit::Green);
  On(open, game, &HiddenBoxDialog::OnOpenClick);
  // The handler is connected already, so the dialog has only to switch openBtn on.
  open.Owner().SetActive(false);
  game.openBtn = open.Owner();

  Prize(frame.solved, "Locks/lighthouse_key", {360, 300}, "The lighthouse key, and a note.");
  return game.Owner();
}

// --- Pump and pipes ----------------------------------------------------------------------------

enum class Piece { Straight, Bend };
struct PipePlace {
  Piece piece;
  // A straight pipe lies level at 0 and stands upright at 90. A bend joins up and right at 0, and
  // left and down at 180: pipe 1 at 180 takes the water from pipe 0 and sends it down to pipe 5.
  int matchAngle;
  // False for a pipe off the water's way, which still has a matchAngle. The builder stores the
  // opposite in isUseless.
  bool counted;
};
constexpr int PipeColumns = 4;
constexpr float PipeSize = 140;
// The water's way: along the top, down the second column, across and down to the box.
constexpr std::array<PipePlace, 16> Pipes{{
    {Piece::Straight, 0, true},
    {Piece::Bend, 180, true},
    {Piece::Bend, 90, false},
    {Piece::Straight, 90, false},
    {Piece::Bend, 0, false},
    {Piece::Straight, 90, true},
    {Piece::Straight, 0, false},
    {Piece::Bend, 270, false},
    {Piece::Straight, 0, false},
    {Piece::Bend, 0, true},
    {Piece::Straight, 0, true},
    {Piece::Bend, 180, true},
    {Piece::Bend, 90, false},
    {Piece::Straight, 90, false},
    {Piece::Bend, 270, false},
    {Piece::Bend, 0, true},
}};

WaterPipeCell& PipeCell(Node& parent, std::string name, std::string_view picture, Vec2 size) {
  Image& tile = kit::Picture(parent, std::move(name), "Locks/pipe_tile", size);
  tile.takesHits = true;
  WaterPipeCell& cell = tile.Owner().Add<WaterPipeCell>();
  // The pipe is a child picture over the tile, so the seed can turn while the tile that takes the
  // press stays square.
  cell.seed = kit::Picture(tile.Owner(), "seed", picture, size).Owner();
  return cell;
}

Node& MakeWaterPipeDialog(Node& parent) {
  auto frame = MiniGameSheet<WaterPipeDialog>(parent);
  WaterPipeDialog& game = frame.dialog;

  Node& stage = frame.play.AddChild("stage").Sized({Width, 4 * PipeSize + 40});
  Node& board = stage.AddChild("waterPipeMap").Fill();
  WaterPipeMap& map = board.Add<WaterPipeMap>();
  game.waterPipeMap = map;
  Node& grid = kit::Grid(board, "cells", PipeColumns, {0, 0}).Pin(anchor::Center);
  for (std::size_t i = 0; i < Pipes.size(); ++i) {
    const PipePlace& place = Pipes[i];
    WaterPipeCell& cell =
        PipeCell(grid, "pipe" + std::to_string(i),
                 place.piece == Piece::Straight ? "Locks/pipe_straight" : "Locks/pipe_bend",
                 {PipeSize, PipeSize});
    // Tells the cell which shape it holds: a straight pipe looks the same after half a turn, a
    // bend does not.
    cell.isRight = place.piece == Piece::Straight;
    cell.matchAngle = place.matchAngle;
    cell.isUseless = !place.counted;
    map.cells.emplace_back(cell);
  }
  // 4 * 140 / 2 + 50 = 330. With the 6 taken off, the pump's 100 wide picture reaches from -374 to
  // -274 and laps 6 over the grid's edge at -280, so no gap shows.
  const float edge = PipeColumns * PipeSize / 2 + 50;
  // The middle of the top row: the four rows are centred at 210, 70, -70 and -210. The outlet uses
  // -210, level with the last row.
  const float rowY = 1.5f * PipeSize;
  Node& pump = kit::Picture(board, "pump", "Locks/pump", {100, 100}).Owner().At({-edge + 6, rowY});
  WaterPipeCell& source = pump.Add<WaterPipeCell>();
  source.isSource = true;
  source.seed = nullptr;  // The pump and the outlet do not turn.
  // The two ends follow the sixteen pipes in the map's list, the pump at index 16 and the outlet
  // at 17, so an index below 16 still matches the table.
  map.cells.emplace_back(source);
  Node& outlet =
      kit::Picture(board, "outlet", "Locks/laundry_box", {100, 100}).Owner().At({edge - 6, -rowY});
  WaterPipeCell& sink = outlet.Add<WaterPipeCell>();
  // The flag marks both ends of the way, not the pump alone.
  sink.isSource = true;
  sink.seed = nullptr;
  map.cells.emplace_back(sink);

  Node& box = kit::Picture(stage, "box", "Locks/box_open", {620, 460}).Owner();
  Image& clothes = PrizePicture(box, "clothes", "Locks/oilskin", {230, 230}, game,
                                &WaterPipeDialog::OnCollectClothes);
  clothes.Owner().At({0, 70});
  // Switched off with the clothes inside, so they cannot be collected until the box is shown.
  box.SetActive(false);
  game.box = box;
  game.clothes = clothes.Owner();

  Prize(frame.solved, "Locks/oilskin", {300, 300}, "Mr Finch's sailing clothes, still damp.");
  return game.Owner();
}

}  // namespace

void RegisterRotationGames() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  const std::array<std::pair<const char*, Template>, 3> games{{
      {"GearLockerDialog", MakeGearLockerDialog},
      {"HiddenBoxDialog", MakeHiddenBoxDialog},
      {"WaterPipeDialog", MakeWaterPipeDialog},
  }};
  for (const auto& [name, build] : games) {
    templates.Add(std::string("Dialogs/") + name, build);
    // The closure owns its copy of the name, as the table lives only as long as this call.
    samples.Add(name, [game = std::string(name)] { ShowSampleMiniGame(game); });
  }
}

}  // namespace mirelune
