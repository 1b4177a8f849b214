/*
 * Builds the trees of two puzzle dialogs and registers each as a template, with a sample that
 * opens it on a default context. The tile dialog receives a board, a function that makes a tile
 * and nine cut pictures, but no tiles are made here. The phone dialog receives its tabs and pages
 * as two lists in the same order, and one complete trigger that it shares with the phone page.
 * Both keep a hidden seal in completeImage.
 */
#include "templates/story/minigames/puzzle_templates.h"

#include <fmt/format.h>

#include <concepts>

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog_util.h"
#include "kit/kit.h"
#include "story/minigames/puzzle_dialogs.h"

namespace mirelune {
namespace {

constexpr int TileColumns = 3;
constexpr float TileSide = 200;  // In the picture's pixels, and on the board.
constexpr float TileGap = 6;
constexpr Vec2 PageSize{700, 1020};
constexpr Vec2 PhoneSize{520, 1000};
// The unlocked photo has this size and the same {0, -10} offset as the glass, so it covers the
// glass exactly. Change them together.
constexpr Vec2 ScreenSize{448, 840};
constexpr float KeySide = 120;

// The handler may be the dialog's own or one it inherits.
template <class D, class Base>
requires std::derived_from<D, Base>
void On(AnimatedButton& button, D& dialog, void (Base::*handler)()) {
  // The handler is copied into the closure and the dialog is held by reference. D and Base are
  // deduced apart because a pointer to an inherited method carries the type of the class that
  // declares it.
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// The seal that grows over a solved puzzle.
Image& Seal(Node& parent, Vec2 size) {
  Image& seal = kit::Picture(parent, "completeImage", "Puzzles/solved", size);
  seal.Owner().Hidden();
  return seal;
}

// Handed to the dialog as piecePrefab, to be called for each tile it wants. The face has no sprite
// yet, since the pictures travel separately in pieceSprites.
Node& MakePiece(Node& parent) {
  Node& tile = parent.AddChild("PuzzlePiece").Sized({TileSide, TileSide});
  PuzzlePiece& piece = tile.Add<PuzzlePiece>();
  Image& face = tile.Add<Image>();
  face.takesHits = true;
  piece.image = face;
  return tile;
}

Node& MakePuzzle001Dialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<Puzzle001Dialog>(parent, "TURN THE TILES");
  kit::Paragraph(sheet, "Tap a tile to turn it. Stand every tile upright to see the picture.");
  // 3 * 200 + 2 * 6 = 612, the exact span of the tiles and the gaps between them.
  const float side = TileColumns * TileSide + (TileColumns - 1) * TileGap;
  Node& holder = sheet.AddChild("picture").Sized({side, side});
  Node& board = kit::Grid(holder, "boardTransform", TileColumns, {TileGap, TileGap});
  dialog.boardTransform = board;
  dialog.piecePrefab = MakePiece;
  // The tiles are dealt from the last to the first, so they are listed from the last tile of the
  // picture back to its first.
  const Sprite picture = kit::Art("Puzzles/tiles");
  for (int place = TileColumns * TileColumns - 1; place >= 0; --place) {
    const int column = place % TileColumns, row = place / TileColumns;
    Sprite tile = picture;
    // Rows count from the top but the region's y counts from the bottom, so the row is flipped.
    // Place 8 is column 2, row 2 and gives {400, 0}; place 0 gives {0, 400}.
    tile.region =
        Rect::At({column * TileSide, (TileColumns - 1 - row) * TileSide}, {TileSide, TileSide});
    dialog.pieceSprites.push_back(tile);
  }
  // The seal goes in the holder beside the grid. Inside the grid it would be laid out as one more
  // tile.
  dialog.completeImage = Seal(holder, {400, 400});
  On(kit::CloseButton(sheet), dialog, &Puzzle001Dialog::Close);
  return dialog.Owner();
}

Node& MakePhonePage(Node& pages, PuzzleCompleteTrigger& trigger) {
  Node& page = pages.AddChild("phonePage").Sized(PageSize);
  page.Add<FadeGroup>();
  PuzzlePhone& phone = page.Add<PuzzlePhone>();
  phone.completeTrigger = trigger;
  Node& body = kit::Picture(page, "phone", "Puzzles/phone", PhoneSize).Owner();
  Node& glass = body.AddChild("phoneCanvasGroup").Sized(ScreenSize).At({0, -10});
  // The glass has a fade group apart from the page's, and the photo below hangs from the body, so
  // fading the glass leaves the photo alone.
  phone.phoneCanvasGroup = glass.Add<FadeGroup>();

  Node& dots = kit::Row(glass, "codeImages", 28);
  dots.Pin(anchor::Top, {0, -200});
  phone.dot = kit::Art("Puzzles/dot");
  phone.dotEmpty = kit::Art("Puzzles/dot_empty");
  // One dot for each digit, so the row follows the length of the passcode.
  for (std::size_t i = 0; i < phone.passcode.size(); ++i) {
    phone.codeImages.emplace_back(
        kit::Picture(dots, fmt::format("dot_{}", i + 1), "Puzzles/dot_empty"));
  }
  Node& keys = kit::Grid(glass, "numButtons", 3, {14, 12});
  keys.Pin(anchor::Bottom, {0, 24});
  keys.pivot = anchor::Bottom;
  for (int key = 1; key <= 12; ++key) {
    // The blanks keep 0 in the middle of the last row; without them it would slide to the left.
    // They are not added to numButtons, so digit 1 is at index 0, 9 at index 8 and 0 at index 9.
    if (key == 10 || key == 12) {
      kit::Space(keys, {KeySide, KeySide});
      continue;
    }
    const int digit = key == 11 ? 0 : key;
    Button& button = kit::Key(keys, fmt::format("key{}", digit), std::to_string(digit), kit::Violet,
                              {KeySide, KeySide});
    phone.numButtons.push_back(button);  // 1 to 9, then 0.
  }
  Image& clue = kit::Picture(body, "clueImage", "Puzzles/unlocked_photo", ScreenSize);
  clue.Owner().At({0, -10}).Hidden();
  // The photo starts both hidden and clear, so showing it takes both steps.
  clue.color.a = 0;
  phone.clueImage = clue;
  return page;
}

Node& MakeNotePage(Node& pages) {
  Node& page = pages.AddChild("notePage").Sized(PageSize);
  page.Add<FadeGroup>();
  Image& paper = kit::Card(page, "note", {660, 820});
  Node& column = kit::Column(paper.Owner(), "column", 30);
  column.Pin(anchor::Top, {0, -60});
  kit::Heading(column, "heading", "Tobias's note");
  kit::Paragraph(column,
                 "New phone, new code! First the bus that takes me to the lake, then my "
                 "locker at the gym.",
                 {kit::type::Body, kit::Ground::Paper, 560});
  // The two pictures follow the order in which the note names them, the bus first and then the
  // locker.
  kit::Picture(column, "busTicket", "Puzzles/bus_ticket", {300, 170});
  kit::Picture(column, "lockerTag", "Puzzles/locker_tag", {220, 220});
  return page;
}

Node& MakePuzzle002Dialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<Puzzle002Dialog>(parent, "TOBIAS'S PHONE");
  dialog.normalSprite = kit::Art(kit::art::ButtonPicture(kit::Violet), kit::art::ButtonRim);
  dialog.selectedSprite = kit::Art(kit::art::ButtonPicture(kit::Green), kit::art::ButtonRim);
  Node& tabs = kit::Row(sheet, "buttons");
  int index = 0;
  for (const char* tab : {"PHONE", "NOTE"}) {
    dialog.buttons.emplace_back(
        kit::Button(tabs, fmt::format("tab{}", index++), tab, kit::Violet, 300));
  }
  Node& pages = sheet.AddChild("puzzleItems").Sized(PageSize);
  // The trigger must exist before the pages, because MakePhonePage stores a reference to it.
  PuzzleCompleteTrigger& trigger = pages.Add<PuzzleCompleteTrigger>();
  dialog.completeTrigger = trigger;
  // A braced list is evaluated from left to right, so the phone is page 0 and the note page 1,
  // matching the tabs above. Each page must bring its own FadeGroup for Need to find.
  for (Node* page : {&MakePhonePage(pages, trigger), &MakeNotePage(pages)}) {
    dialog.puzzleItems.emplace_back(page->Need<FadeGroup>());
  }
  dialog.completeImage = Seal(pages, {400, 400});
  On(kit::CloseButton(sheet), dialog, &Puzzle002Dialog::Close);
  return dialog.Owner();
}

}  // namespace

void RegisterOlderPuzzles() {
  Templates& templates = Templates::Current();
  templates.Add("Dialogs/Puzzle001Dialog", MakePuzzle001Dialog);
  templates.Add("Dialogs/Puzzle002Dialog", MakePuzzle002Dialog);
  for (const char* name : {"Puzzle001Dialog", "Puzzle002Dialog"}) {
    // Copying the pointer is enough here, since it points to a string literal that lasts as long
    // as the program.
    Samples::Current().Add(
        name, [name] { DialogUtil::ShowDialogWithContext(name, PuzzleDialogContext{}); });
  }
}

}  // namespace mirelune
