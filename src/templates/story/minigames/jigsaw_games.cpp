/*
 * Builds two jigsaw dialogs from one shared routine and registers them. Board cuts a picture into
 * a grid of pieces, lays them at their solved places over a faint copy and appends their chips to
 * the list the caller passes in. The first dialog adds a tray and a function that makes its loose
 * chips; the second has neither and sets its board on a table.
 */
#include "templates/story/minigames/jigsaw_games.h"

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "story/minigames/puzzle_map.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {
namespace {

constexpr float Width = minigame::ViewWidth;

struct Cut {
  int columns;
  int rows;
  // The width of one piece on screen; the height is worked out from the picture.
  float piece;
};

// The picture in its frame, faint, with the pieces over it at their own places.
Node& Board(Node& parent, std::string_view picture, Cut cut,
            std::vector<Ref<PuzzleBoardChip>>& maps, float height) {
  Node& area = parent.AddChild("gameArea").Sized({Width, height});
  const Sprite whole = kit::Art(picture);
  const Vec2 step{whole.region.Width() / cut.columns, whole.region.Height() / cut.rows};
  // Each piece keeps the picture's own shape.
  const Vec2 pieceSize{cut.piece, step.x > 0 ? cut.piece * step.y / step.x : cut.piece};
  // With three columns of 150 the picture is 450 wide, and the frame adds 18 on each side. A
  // region without width falls back to square pieces, which avoids a division by zero.
  const Vec2 size{cut.columns * pieceSize.x, cut.rows * pieceSize.y};
  kit::PictureFrame(area, "frame", size + Vec2{36, 36});
  Image& ghost = kit::Picture(area, "ghost", picture, size);
  ghost.color.a = 0.22f;
  for (int row = 0; row < cut.rows; ++row) {
    for (int column = 0; column < cut.columns; ++column) {
      Sprite part = whole;
      part.border = 0;
      part.region =
          Rect::At(whole.region.min + Vec2{column * step.x, (cut.rows - 1 - row) * step.y}, step);
      // Places are measured from the middle of the area. Three columns give -1, 0 and 1 piece
      // widths; two rows give half a height above the middle and half below.
      const Vec2 place{(column - (cut.columns - 1) / 2.0f) * pieceSize.x,
                       ((cut.rows - 1) / 2.0f - row) * pieceSize.y};
      Node& piece = area.AddChild("piece" + std::to_string(row * cut.columns + column))
                        .At(place)
                        .Sized(pieceSize);
      Image& image = piece.Add<Image>(part);
      PuzzleBoardChip& chip = piece.Add<PuzzleBoardChip>();
      chip.chipImg = image;
      // Chips are appended row by row from the top left, so a chip's index in an empty list
      // matches the number in its node's name.
      maps.emplace_back(chip);
    }
  }
  return area;
}

Node& MakePuzzleGameDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<PuzzleGameDialog>(parent);
  Node& area = play.AddChild("puzzleMap").Sized({Width, 900});
  PuzzleMap& map = area.Add<PuzzleMap>();
  // The board takes the upper 600 of 900 and leaves 300 for the tray; two rows of 136 with a gap
  // of 12 need 284.
  Node& board = Board(area, "Story/town_map", {3, 3, 150}, map.maps, 600).Pin(anchor::Top, {0, 0});
  map.gameArea = board;
  Node& tray = kit::Grid(area, "scrollRect", 5, {12, 12}).Pin(anchor::Bottom, {0, 0});
  map.scrollRect = tray;
  // The chip component sits on the picture and not on the card round it, so the chip's owner node
  // is the picture. It starts with the whole map as its sprite, since no piece is cut for it here.
  map.chipTemplate = [](Node& parentTray) -> PuzzleAnswerChip& {
    Node& slot = kit::Card(parentTray, "chip", {136, 136}).Owner();
    Image& image = kit::Picture(slot, "img", "Story/town_map", {116, 116});
    image.takesHits = true;
    PuzzleAnswerChip& chip = image.Owner().Add<PuzzleAnswerChip>();
    chip.img = image;
    return chip;
  };
  dialog.puzzleMap = map;
  return dialog.Owner();
}

Node& MakePuzzleGameDialog2(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<PuzzleGameDialog2>(parent);
  Node& holder = play.AddChild("puzzleMap").Sized({Width, 760});
  SimpleDragPuzzleMap& map = holder.Add<SimpleDragPuzzleMap>();
  // The loose pieces lie on a work table around the lantern. They scatter higher than low, so
  // the lantern sits a little below the table's middle and every piece stays on the table.
  kit::Picture(holder, "table", "Toys/desk", {Width, 760});
  Node& board = Board(holder, "Story/mended_lantern", {3, 2, 190}, map.maps, 760);
  board.Pin(anchor::Center, {0, -50});
  map.gameArea = board;
  dialog.puzzleMap = map;
  // The mended lantern keeps within its frame's rounded corners.
  Node& window = kit::FramedWindow(solved, "answerFrame", {560, 560});
  kit::Picture(window, "answer", "Story/mended_lantern", {560, 560});
  return dialog.Owner();
}

}  // namespace

void RegisterJigsawGames() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  templates.Add("Dialogs/PuzzleGameDialog", MakePuzzleGameDialog);
  templates.Add("Dialogs/PuzzleGameDialog2", MakePuzzleGameDialog2);
  for (const char* name : {"PuzzleGameDialog", "PuzzleGameDialog2"}) {
    // Each closure keeps its own copy of the name, because the loop variable ends with its turn.
    samples.Add(name, [name = std::string(name)] { ShowSampleMiniGame(name); });
  }
}

}  // namespace mirelune
