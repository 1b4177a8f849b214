/*
 * Builds the node trees of six picking games and registers each as a template and as a sample.
 * Each builder opens a mini game sheet, which hands back the dialog, a play area and a solved
 * area, then fills the play area and stores references to the new nodes and components in the
 * dialog's fields. Tap counts, right answers and pictures are fixed here as data, while the
 * builders leave the reactions to the dialog and option classes. Parts that belong to a later
 * moment are built at once but start switched off or clear.
 */
#include "templates/story/minigames/pick_and_drag_games.h"

#include <array>

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"
#include "story/minigames/choose_socket_dialog.h"
#include "story/minigames/clean_tool_game.h"
#include "story/minigames/complete_word_dialog.h"
#include "story/minigames/find_shoeprints_dialog.h"
#include "story/minigames/necklace_dialog.h"
#include "templates/story/mini_game_sheet.h"
#include "templates/story/mini_game_widgets.h"

namespace mirelune {
namespace {

constexpr float Width = minigame::ViewWidth;

// The board takes the whole view width, so a game chooses only its height.
Node& Board(Node& view, std::string name, float height) {
  return view.AddChild(std::move(name)).Sized({Width, height});
}

Text& Caption(Node& parent, std::string words) {
  return kit::Paragraph(parent, "caption", std::move(words),
                        {kit::type::Small, kit::Ground::Paper, Width});
}

// --- The sofa ---------------------------------------------------------------------------------

struct Cover {
  const char* name = nullptr;
  const char* picture = nullptr;
  Vec2 place;
  Vec2 size;
  float turn = 0;
  // Copied into the cover's clickCount.
  int taps = 0;
};
// The builder adds the covers in this order, both as children of gamePanel and in the dialog's
// necklaceClicks. The taps add up to 2 + 1 + 3 + 2 + 1 = 9.
constexpr std::array<Cover, 5> Covers{{
    {"cushion", "Toys/cushion", {-60, 10}, {260, 220}, -8, 2},
    {"books", "Toys/books_pile", {110, -40}, {250, 192}, 6, 1},
    {"knitting", "Toys/knitting", {-150, -70}, {230, 192}, 0, 3},
    {"goldCushion", "Toys/cushion_gold", {150, 60}, {230, 192}, 12, 2},
    {"shawlCushion", "Toys/cushion", {20, -90}, {220, 186}, 14, 1},
}};

Node& MakeNecklaceDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<NecklaceDialog>(parent);
  Node& board = Board(play, "sofa", 520);
  kit::Picture(board, "sofaImg", "Toys/sofa", {720, 440});
  Image& necklace = kit::Picture(board, "necklace", "Clues/necklace", {210, 210});
  necklace.Owner().At({0, -10});
  // The necklace is a plain picture with a button added to its node, so it has to be told to take
  // presses.
  necklace.takesHits = true;
  AnimatedButton& take = necklace.Owner().Add<AnimatedButton>();
  // The init-capture binds the dialog component itself, so the handler does not lean on the local
  // binding, which ends with this function.
  take.onClick.Add(dialog, [&dialog = dialog] { dialog.OnClickEvent(); });
  dialog.necklace = necklace.Owner();
  // The covers go in a panel of their own, added after the necklace, so the necklace is not one of
  // the panel's children.
  Node& items = board.AddChild("gamePanel").Fill();
  dialog.gamePanel = items;
  for (const Cover& cover : Covers) {
    Image& image = kit::Picture(items, cover.name, cover.picture, cover.size);
    image.takesHits = true;
    // Faint pixels, below a tenth of full alpha, are not meant to count as the cover, so that its
    // clear corners leave the press to what lies beneath.
    image.alphaHitThreshold = 0.1f;
    image.Owner().At(cover.place).Turned(cover.turn);
    NecklaceClick& item = image.Owner().Add<NecklaceClick>();
    item.clickCount = cover.taps;
    dialog.necklaceClicks.emplace_back(item);
  }
  Caption(play, "Some things need more than one tap.");
  kit::Picture(solved, "answer", "Clues/necklace_answer", {420, 420});
  return dialog.Owner();
}

// --- The sockets ------------------------------------------------------------------------------

Node& MakeChooseSocketDialog(Node& parent) {
  // Two scenes share one board: the column with the plug and sockets, which is on from the start,
  // and the lamp scene, which is complete but switched off.
  auto [dialog, sheet, play, solved] = MiniGameSheet<ChooseSocketDialog>(parent);
  Node& board = Board(play, "workshop", 560);
  Node& choosing = kit::Column(board, "choosing", 30).Pin(anchor::Center);
  kit::Picture(choosing, "plug", "Toys/plug", {240, 200});
  ChooseGame& game = ChoiceRow(choosing, 1);
  constexpr std::array<const char*, 3> Sockets{"Toys/socket_a", "Toys/socket_b", "Toys/socket_c"};
  for (std::size_t i = 0; i < Sockets.size(); ++i) {
    Image& face = kit::Picture(game.Owner(), "socket" + std::to_string(i), Sockets[i], {200, 200});
    // The option sits on the socket picture itself and its glow is a child of that picture, so the
    // two stay together wherever the row places them.
    ChooseSocketOption& option = face.Owner().Add<ChooseSocketOption>();
    Image& glow = kit::Picture(face.Owner(), "correctImg", "Toys/socket_glow", {220, 220});
    glow.Owner().SetActive(false);
    option.correctImg = glow;
    game.options.emplace_back(option);
  }
  dialog.chooseGame = game;

  Node& scene = board.AddChild("chooseSocketLamp").Fill();
  ChooseSocketLamp& lamp = scene.Add<ChooseSocketLamp>();
  Image& backdrop = kit::Picture(scene, "bgImg", "Toys/workshop", {720, 520});
  backdrop.color.a = 0.6f;
  lamp.bgImg = backdrop;
  Image& lampImg = kit::Picture(scene, "lampImg", "Toys/lamp_off", {300, 320});
  lampImg.Owner().At({-170, 60});
  lamp.lampImg = lampImg;
  // The lit lamp is only a sprite, with no node of its own: lampImg begins with the unlit picture
  // and this one is kept ready to replace it.
  lamp.lightLampSprite = kit::Art("Toys/lamp_on");
  Image& chest = kit::Picture(scene, "chest", "Toys/feather", {200, 166});
  chest.Owner().At({170, -40});
  chest.Owner().SetActive(false);
  lamp.chest = chest;
  // This node has no picture. It holds a pose: a place, a size, a turn and a scale, which together
  // make 200 * 1.4 = 280 a side.
  Node& rest = scene.AddChild("clueImg").At({170, 40}).Sized({200, 200}).Turned(-20);
  rest.scale = {1.4f, 1.4f};
  lamp.clueImg = rest;
  Image& bandage = kit::Picture(scene, "bandage", "Clues/plug_answer", {200, 200});
  // At this scale the picture starts 200 * 0.4 = 80 wide, in line with the lamp at x = -170.
  bandage.Owner().At({-170, -10}).Scaled(0.4f);
  lamp.bandage = bandage;
  // Switching off the parent hides all the parts at once. The chest was also switched off by
  // itself, so turning the scene on does not bring it out.
  scene.SetActive(false);
  dialog.chooseSocketLamp = lamp;

  kit::Picture(solved, "answer", "Clues/plug_answer", {420, 420});
  return dialog.Owner();
}

// --- The headline -----------------------------------------------------------------------------

Node& MakeCompleteWordDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<CompleteWordDialog>(parent);
  // The gazette picture stays in play and the dialog keeps a second sprite for it, so the answer
  // is a change of sprite and not a picture in the solved area.
  dialog.answerContent = kit::Picture(play, "answerContent", "Toys/gazette", {640, 402});
  dialog.answerSprite = kit::Art("Toys/gazette_answer");
  Node& words = kit::Grid(play, "chooseGame", 2, {24, 20});
  // The game component sits on the grid node, so the word cards are its direct children. Four
  // cards in two columns make two rows, each 2 * 330 + 24 = 684 wide.
  ChooseGame& game = words.Add<ChooseGame>();
  // A position in the options list, which is filled in the order of Words. Moving or adding a word
  // before the right one means changing this number too.
  game.answer = 1;
  constexpr std::array<const char*, 4> Words{"LIFEGUARD", "LAMPLIGHTER", "BEEKEEPER", "BANDMASTER"};
  for (const char* word : Words) {
    Image& card = kit::Picture(words, word, "Toys/word_card", {330, 124});
    kit::Label(card.Owner(), "word", word, {kit::type::Small, kit::Ground::Paper, 310});
    CompleteWordCell& cell = card.Owner().Add<CompleteWordCell>();
    cell.optionImg = card;
    game.options.emplace_back(cell);
  }
  dialog.chooseGame = game;
  return dialog.Owner();
}

// --- The cleaning games -----------------------------------------------------------------------

template <class Dialog>
Node& CleaningBoard(Dialog& dialog, Node& play) {
  // A template, so that it serves any dialog with a root field without asking for a common base
  // class. The board returned is the same node that root refers to.
  Node& board = Board(play, "board", 640);
  dialog.root = board;
  return board;
}

// One hidden picture serves the whole board, whatever the number of tools. It hangs from the board
// and not from the tool row, so the row does not count it among its cards. Both cleaning games
// make it after the row, which puts it last among the board's children.
Image& ToolCopy(Node& board) {
  Image& copy = kit::Picture(board, "optionItem", "Kit/icon_question", {150, 150});
  copy.Owner().Floating();
  copy.Owner().SetActive(false);
  return copy;
}

Node& ToolRow(Node& board) {
  return kit::Row(board, "options", kit::measure::Gap).Pin(anchor::Bottom, {0, 100});
}

Node& MakeCleanBaseballDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<CleanBaseballDialog>(parent);
  Node& board = CleaningBoard(dialog, play);
  Image& ball = kit::Picture(board, "baseball", "Toys/ball_dirty", {320, 320});
  ball.Owner().Pin(anchor::Top, {0, -10});
  dialog.baseball = ball.Owner();
  // The effects stand in the same order as the tools below: suds for the sponge, paint for the
  // brush, a dent for the hammer. Keep the two lists in step when changing either.
  for (const char* effect : {"Toys/suds", "Toys/paint_daub", "Toys/dent"}) {
    Image& picture = kit::Picture(ball.Owner(), "effect", effect, {320, 320});
    picture.Owner().SetActive(false);
    dialog.effects.emplace_back(picture);
  }
  Node& row = ToolRow(board);
  for (const char* tool : {"sponge", "paintbrush", "hammer"}) {
    Image& card = kit::Card(row, tool, widget::DragCard);
    Image& image = kit::Picture(card.Owner(), "img", std::string("Toys/tool_") + tool,
                                {widget::DragPicture, widget::DragPicture});
    // The option is on the inner picture and not on the card, so the card is its parent and stays
    // behind as the frame when the picture moves.
    CleanBaseballOption& option = image.Owner().Add<CleanBaseballOption>();
    option.img = image;
    dialog.options.emplace_back(option);
  }
  dialog.optionItem = ToolCopy(board);
  kit::Picture(solved, "answer", "Toys/ball_clean", {420, 420});
  return dialog.Owner();
}

Node& MakeCleanBearDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<CleanBearDialog>(parent);
  Node& board = CleaningBoard(dialog, play);
  Image& bear = kit::Picture(board, "stains", "Toys/bear_dirty", {360, 360});
  bear.Owner().Pin(anchor::Top, {0, 0});
  dialog.stains = bear.Owner();
  // The snip marks are listed twice, which gives three effects for three tools. Each entry still
  // gets a node of its own.
  for (const char* effect : {"Toys/sweep_marks", "Toys/snip_marks", "Toys/snip_marks"}) {
    Image& picture = kit::Picture(bear.Owner(), "effect", effect, {200, 120});
    picture.Owner().At({0, -40}).SetActive(false);
    // This dialog's list takes the nodes, where the baseball's takes the images.
    dialog.effects.emplace_back(picture.Owner());
  }
  Node& row = ToolRow(board);
  for (const char* tool : {"broom", "scissors", "soap"}) {
    Image& card = kit::Card(row, tool, widget::DragCard);
    Image& image = kit::Picture(card.Owner(), "img", std::string("Toys/tool_") + tool,
                                {widget::DragPicture, widget::DragPicture});
    CleanBearOption& option = image.Owner().Add<CleanBearOption>();
    option.img = image;
    dialog.options.emplace_back(option);
  }
  dialog.optionItem = ToolCopy(board);
  kit::Picture(solved, "answer", "Toys/bear_clean", {420, 420});
  return dialog.Owner();
}

// --- The shoeprint ----------------------------------------------------------------------------

Node& MakeFindShoeprintsDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<FindShoeprintsDialog>(parent);
  DragChoiceOf choice = DragChoice<FindShoeprintsGame>(play, {Width, 900}, 2);
  // The cast holds because the game was made as a FindShoeprintsGame by the template argument just
  // above. Change one and the other must follow.
  auto& game = static_cast<FindShoeprintsGame&>(choice.game);
  DragTarget(choice, "print", "Toys/print", {260, 520});
  Image& wrong = kit::Picture(choice.targetArea, "wrongImg", "Toys/wrong_mark", {220, 220});
  // The mark is hidden by its alpha and stays active, so raising the alpha is enough to show it.
  // The scan bar below is switched off instead.
  wrong.color.a = 0;
  game.wrongImg = wrong;
  Node& bar = kit::Picture(choice.targetArea, "scanLine", "Toys/scan_bar", {400, 40}).Owner();
  game.scanLine = bar;
  bar.SetActive(false);
  constexpr std::array<const char*, 3> Soles{"Toys/sole_dots", "Toys/sole_lines",
                                             "Toys/sole_right"};
  for (std::size_t i = 0; i < Soles.size(); ++i) {
    FindShoeprintsOption& shoe =
        DragCard<FindShoeprintsOption>(choice, "shoe" + std::to_string(i), Soles[i]);
    // The soles are twice as tall as wide, like the 260 by 520 print, so the picture's size is set
    // again here.
    shoe.img->Owner().Sized({84, 168});
    // The ring hangs from the shoe's parent, so it does not travel with the shoe when that is
    // dragged. Parent() is dereferenced at once, which relies on DragCard returning an option that
    // already sits in a card.
    Image& mark = kit::Picture(*shoe.Owner().Parent(), "markImg", "Toys/match_ring", {170, 170});
    // A radial fill lets the ring be drawn as a growing arc.
    mark.fill = Image::Fill::Radial;
    mark.Owner().SetActive(false);
    shoe.markImg = mark;
  }
  dialog.findShoeprintsGame = game;
  kit::Picture(solved, "answer", "Clues/boot_answer", {420, 420});
  return dialog.Owner();
}

}  // namespace

void RegisterPickAndDragGames() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  // A new game needs one row here. The bare name opens the sample, and the same name behind
  // "Dialogs/" finds the template.
  const std::array<std::pair<const char*, Template>, 6> games{{
      {"NecklaceDialog", MakeNecklaceDialog},
      {"ChooseSocketDialog", MakeChooseSocketDialog},
      {"CompleteWordDialog", MakeCompleteWordDialog},
      {"CleanBaseballDialog", MakeCleanBaseballDialog},
      {"CleanBearDialog", MakeCleanBearDialog},
      {"FindShoeprintsDialog", MakeFindShoeprintsDialog},
  }};
  for (const auto& [name, build] : games) {
    templates.Add(std::string("Dialogs/") + name, build);
    // The closure keeps its own copy of the name, because the array and the loop's binding are
    // gone by the time a sample is opened.
    samples.Add(name, [name = std::string(name)] { ShowSampleMiniGame(name); });
  }
}

}  // namespace mirelune
