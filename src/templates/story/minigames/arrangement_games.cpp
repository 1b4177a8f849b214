/*
 * Builds the node trees of four sorting games and registers each one under its dialog's name. Each
 * builder gets a dialog and its pages from MiniGameSheet, fills `play` with pictures, puts
 * components on them and hands the dialog references to the parts it works with. The trees carry
 * only start values, such as weights and places; moves and solutions are not judged here. Where
 * parts overlap, the order of creation matters, because later children are drawn over earlier
 * ones.
 */
#include "templates/story/minigames/arrangement_games.h"

#include <array>

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/balance_dialog.h"
#include "story/minigames/bookrack_dialog.h"
#include "story/minigames/find_business_card_dialog.h"
#include "story/minigames/picture_puzzle_dialog.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {
namespace {

constexpr float Width = minigame::ViewWidth;

Text& Caption(Node& parent, std::string words) {
  return kit::Paragraph(parent, "caption", std::move(words),
                        {kit::type::Small, kit::Ground::Paper, Width});
}

// --- The balance ------------------------------------------------------------------------------

constexpr std::array<int, 6> Weights{20, 50, 80, 100, 120, 30};
// The beam is 640 wide, so its ends lie 320 from the middle and each pan hangs 40 in from its end.
constexpr float PanReach = 280;

// The pans are children of the beam, so they travel with it when it turns, and the flask is a
// child of the right pan for the same reason.
Node& MakeBalanceDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<BalanceDialog>(parent);
  Node& board = play.AddChild("board").Sized({Width, 720});
  dialog.root = board;
  kit::Picture(board, "stand", "Toys/stand", {200, 360}).Owner().At({0, 10});
  Node& pole = kit::Picture(board, "pole", "Toys/beam", {640, 40}).Owner().At({0, 170});
  pole.rotation.z = BalanceDialog::sourceRotation;
  dialog.pole = pole;
  const auto pan = [&](const char* name, float side) -> Node& {
    Node& hook = pole.AddChild(name).At({side * PanReach, 0}).Sized({240, 200});
    hook.pivot = anchor::Top;
    // The beam starts turned by sourceRotation and its children inherit that turn. The opposite
    // turn cancels it, so the pan starts level, and the pivot at the top makes it swing about the
    // point where it hangs.
    hook.rotation.z = -BalanceDialog::sourceRotation;
    kit::Picture(hook, "plate", "Toys/pan", {240, 200});
    return hook;
  };
  dialog.leftPan = pan("leftPan", -1);
  Node& right = pan("rightPan", 1);
  dialog.rightPan = right;
  kit::Picture(right, "flask", "Toys/flask", {120, 150}).Owner().At({0, -10});

  Node& table = kit::Row(board, "weights", 10).Pin(anchor::Bottom, {0, 90});
  for (std::size_t i = 0; i < Weights.size(); ++i) {
    const std::string value = std::to_string(Weights[i]);
    Image& face = kit::Picture(table, "weight" + value, "Toys/weight", {112, 120});
    face.takesHits = true;
    kit::Label(face.Owner(), "value", value, {kit::type::Small, kit::Ground::Night, 100})
        .Owner()
        .At({0, -12});
    BalanceCell& cell = face.Owner().Add<BalanceCell>();
    // The label is only a drawing of the number; this field is the value itself. Both come from
    // the same entry, so a change to Weights reaches the two together.
    cell.weight = Weights[i];
    cell.rect = face.Owner();
    dialog.balanceCells.emplace_back(cell);
  }
  Caption(play, "Too heavy, and every weight comes back.");
  kit::Picture(solved, "answer", "Clues/balance_answer", {420, 420});
  return dialog.Owner();
}

// --- The bookshelf ----------------------------------------------------------------------------

// No letter twice, so the one shelf that reads the word is the one that opens.
constexpr std::array<char, 7> Title{'G', 'L', 'A', 'Z', 'I', 'E', 'R'};

Node& MakeBookrackDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<BookrackDialog>(parent);
  Node& board = play.AddChild("board").Sized({Width, 480});
  kit::Picture(board, "plank", "Toys/shelf", {780, 60}).Owner().Pin(anchor::Bottom, {0, 30});
  // Seven books of 110 fill the 770 exactly, so a longer title or wider books need a wider rack.
  Node& rack = board.AddChild("bookRack").Pin(anchor::Bottom, {0, 62}).Sized({770, 400});
  GridLayout& layout = rack.Add<HorizontalLayout>();
  dialog.layout = layout;
  dialog.bookRack = rack;
  for (std::size_t i = 0; i < Title.size(); ++i) {
    // Name and art both carry the index: the first book is "BookG0" with the picture
    // "Toys/book_0". The books are made in the order of the solved word, and nothing is shuffled
    // here.
    Image& book = kit::Picture(rack, std::string("Book") + Title[i] + std::to_string(i),
                               "Toys/book_" + std::to_string(i), {110, 400});
    book.takesHits = true;
    book.alphaHitThreshold = 0.1f;
    kit::Label(book.Owner(), "letter", std::string(1, Title[i]),
               {kit::type::Heading, kit::Ground::Night, 100})
        .Owner()
        .Pin(anchor::Bottom, {0, 80});
  }
  // The frame belongs to the board and not to the rack, so the rack's layout does not count it as
  // an eighth book. It is 16 larger than a book each way, which leaves a rim of 8 on every side.
  Node& frame = kit::Picture(board, "selectFrame", "Toys/book_frame", {126, 416}).Owner();
  frame.SetActive(false);
  dialog.selectFrame = frame;
  Caption(play, "Tap two books, or drag one onto another, to swap them.");
  kit::Picture(solved, "answer", "Clues/red_book_answer", {420, 420});
  return dialog.Owner();
}

// --- The photograph ---------------------------------------------------------------------------

constexpr int Side = 3;
constexpr float Tile = 200;
constexpr float TileGap = 6;
// Where each tile lies at the start, by the place it belongs at: no tile starts at home.
constexpr std::array<int, Side * Side> Muddle{4, 8, 6, 0, 2, 7, 1, 5, 3};

// Places run from the top left, and y grows upwards: index 0 gives (-206, 206), index 4 gives (0,
// 0) and index 8 gives (206, -206). The 1 stands for the middle row and column, so it is right
// only while Side is 3.
Vec2 TilePlace(int index) {
  const float step = Tile + TileGap;
  const int row = index / Side, column = index % Side;
  return {(column - 1) * step, (1 - row) * step};
}

Node& MakePicturePuzzleDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<PicturePuzzleDialog>(parent);
  Node& board = play.AddChild("board").Sized({Width, Side * (Tile + TileGap) + 20});
  const Sprite photo = kit::Art("Story/party_photo");
  const Vec2 cut = photo.region.Size() / static_cast<float>(Side);
  for (int i = 0; i < Side * Side; ++i) {
    Sprite piece = photo;
    const int column = i % Side, row = i / Side;
    // Tile rows count down from the top, but the region is measured up from `min`, so the row is
    // flipped: tile 0 takes the cut two steps above `min`, and tile 6 the one at `min` itself.
    piece.region = Rect::At(photo.region.min + Vec2{column * cut.x, (Side - 1 - row) * cut.y}, cut);
    // The border belongs to the whole photograph and would distort a ninth of it.
    piece.border = 0;
    Node& tile = board.AddChild("tile" + std::to_string(i)).At(TilePlace(i)).Sized({Tile, Tile});
    Image& face = tile.Add<Image>(piece);
    face.takesHits = true;
    // Square like the piece, so that no corner of the picture shows past its border.
    Image& border = kit::Picture(tile, "frame", "Toys/tile_frame", {Tile, Tile});
    border.sprite.border = kit::art::FrameRim;
    PicturePuzzleClick& click = tile.Add<PicturePuzzleClick>();
    click.frame = border;
    // Tile 0 starts in the middle, at place 4, and belongs at place 0. Muddle has to name each
    // place exactly once, or two tiles would start on one place and leave another empty. The node
    // itself is still built at its home place.
    click.newPos = TilePlace(Muddle[i]);
    click.originPos = TilePlace(i);
    dialog.pieceList.emplace_back(click);
  }
  Caption(play, "Tap two pieces to swap them.");
  // The mended photograph keeps within its frame's rounded corners.
  Node& window = kit::FramedWindow(solved, "answer", {560, 560});
  kit::Picture(window, "photo", "Story/party_photo", {560, 560});
  return dialog.Owner();
}

// --- The business card ------------------------------------------------------------------------

struct Clutter {
  const char* picture = nullptr;
  Vec2 place;
  float turn = 0;
};
constexpr std::array<Clutter, 6> Clutters{{{"Toys/chip_watch", {-120, 40}, -10},
                                           {"Toys/chip_keys", {110, 60}, 20},
                                           {"Toys/chip_coins", {-10, -10}, 0},
                                           {"Toys/chip_glasses", {-150, -70}, 8},
                                           {"Toys/chip_pen", {150, -50}, -30},
                                           {"Toys/chip_coins", {30, 90}, 15}}};

Node& MakeFindBusinessCardDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<FindBusinessCardDialog>(parent);
  Node& board = play.AddChild("board").Sized({Width, 620});
  dialog.root = board;
  kit::Picture(board, "desk", "Toys/desk", {760, 560});
  // Scaled to nothing, the glow cannot be seen until its scale is raised. It is larger than the
  // card and lies under it, so it then shows all round.
  Node& glow = kit::Picture(board, "cardLight", "Toys/card_glow", {560, 420}).Owner().Scaled(0);
  dialog.cardLight = glow;
  Image& card = kit::Picture(board, "card", "Toys/card_chip", {420, 252});
  card.takesHits = true;
  AnimatedButton& pick = card.Owner().Add<AnimatedButton>();
  // The card takes hits from the start, but a tap does nothing until this button is enabled
  // through cardBtn.
  pick.SetEnabled(false);
  dialog.cardBtn = pick;
  dialog.card = card.Owner();
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 2; ++row) {
      // The ten marks spread over the card in two rows of five, with x from -160 to 160 and y at
      // -55 or 55. At a size of 56 they reach 188 and 83 from the middle, inside the card's own
      // 210 and 126.
      Node& mark = card.Owner()
                       .AddChild("mark" + std::to_string(column) + std::to_string(row))
                       .At({(column - 2) * 80.0f, (row - 0.5f) * 110})
                       .Sized({56, 56});
      dialog.triggers.emplace_back(mark);
    }
  }
  for (std::size_t i = 0; i < Clutters.size(); ++i) {
    const Clutter& thing = Clutters[i];
    // Two of the pieces share the coins picture, so the chips are named by index. They are made
    // after the card and therefore cover it.
    Image& chip = kit::Picture(board, "chip" + std::to_string(i), thing.picture, {170, 170});
    chip.Owner().At(thing.place).Turned(thing.turn);
    dialog.cells.emplace_back(chip.Owner().Add<DragChipCell>());
  }
  dialog.tipsTxt = Caption(play, "Push the clutter aside, then tap the card.");
  return dialog.Owner();
}

}  // namespace

void RegisterArrangementGames() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  const std::array<std::pair<const char*, Template>, 4> games{{
      {"BalanceDialog", MakeBalanceDialog},
      {"BookrackDialog", MakeBookrackDialog},
      {"PicturePuzzleDialog", MakePicturePuzzleDialog},
      {"FindBusinessCardDialog", MakeFindBusinessCardDialog},
  }};
  for (const auto& [name, build] : games) {
    templates.Add(std::string("Dialogs/") + name, build);
    // The closure owns a copy of the name, so it does not depend on `games`, which is gone once
    // this function returns.
    samples.Add(name, [name = std::string(name)] { ShowSampleMiniGame(name); });
  }
}

}  // namespace mirelune
