/*
 * Builds the node trees of nine lock puzzles and registers them by dialog name. Each builder takes
 * a sheet from MiniGameSheet, lays out clue and controls on `play`, and gives the dialog
 * references to the parts it reads or changes; most also put a prize on `solved`. Taps travel from
 * a button to a method of the dialog, or to a smaller component such as a wheel or letter tile.
 * Several puzzles build the closed and the opened state in the same place and hide the second.
 * Lists are filled in screen order, so an index means the same place in the tree and in the
 * dialog.
 */
#include "templates/story/minigames/lock_games.h"

#include <array>
#include <string>

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "story/minigames/code_lock_dialogs.h"
#include "story/minigames/gesture_code_dialog.h"
#include "story/minigames/pair_lock_dialogs.h"
#include "templates/story/mini_game_sheet.h"
#include "templates/story/mini_game_widgets.h"
#include "templates/story/minigames/lock_game_parts.h"

namespace mirelune {
namespace {

using namespace locks;

// Smaller than the shared keypad's default key, because these sheets also hold a laptop or a
// slate. Three keys and two gaps make 568 across.
constexpr Vec2 SmallKey{180, 122};
constexpr float SmallKeyGap = 14;

Text& Ink44(Node& parent, std::string name, std::string words, float width) {
  return kit::Label(parent, std::move(name), std::move(words),
                    {kit::type::Body, kit::Ground::Paper, width});
}

// --- Pattern lock ------------------------------------------------------------------------------

constexpr float DotSize = 130;
// Dot centres lie 164 apart. A row of three dots would take 458, just inside the phone screen's
// 460, so a larger dot or gap needs a wider screen.
constexpr float DotGap = 34;

// Makes one dot for the game, which receives this function as cellPrefab. The node's name comes
// from the cell class, so the two cannot drift apart.
Node& MakeGestureDot(Node& parent) {
  Node& dot = parent.AddChild(GestureCodeCell::NamePart).Sized({DotSize, DotSize});
  Image& image = dot.Add<Image>(kit::Art("Locks/dot"));
  image.takesHits = true;
  GestureCodeCell& cell = dot.Add<GestureCodeCell>();
  cell.image = image;
  // Only the lit sprite is stored here; the unlit one is the image's own starting sprite.
  cell.selectSprite = kit::Art("Locks/dot_lit");
  return dot;
}

// The dot grid is left empty here: the game gets the grid as `content` and the function that makes
// a dot, not finished dots.
Node& MakeGestureCodeDialog(Node& parent) {
  auto frame = MiniGameSheet<GestureCodeDialog>(parent);
  GestureCodeDialog& game = frame.dialog;

  Node& top = kit::Row(frame.play, "sticker", 24);
  kit::Picture(top, "arrows", "Locks/sticker", {230, 230});
  Node& words = kit::Column(top, "words", 12);
  Note(words, "riddle", "Stuck on the back: \"My lock is a question mark.\"", 500);
  Text& tip = Note(words, "tipText", "Draw it in one stroke, dot to dot.", 500);
  game.tipText = tip;

  Node& phone = kit::Picture(frame.play, "phone", "Locks/phone_case", {520, 720}).Owner();
  Node& screen = phone.AddChild("screen").Sized({460, 600}).At({0, -10});
  // The line is made before the dots and the hand, so the stroke is drawn beneath them. It fills
  // the screen node, which gives it the whole area the dots lie in.
  Line& line = screen.AddChild("lineRenderer").Fill().Add<Line>();
  line.width = 22;
  line.color = Color::Hex(0xffd54a, 0.85f);
  game.lineRenderer = line;
  Node& dots = kit::Grid(screen, "content", GestureCodeDialog::Grid, {DotGap, DotGap});
  dots.Pin(anchor::Center);
  game.content = dots;
  game.cellPrefab = MakeGestureDot;
  Image& hand = kit::Picture(screen, "hintHand", "Kit/hand", {120, 120});
  // The pivot lies 36 from the left and 108 from the bottom of the 120 square, so placing the hand
  // on a dot puts that upper point there and not the picture's middle.
  hand.Owner().pivot = {0.3f, 0.9f};
  hand.Owner().Floating();
  hand.Owner().SetActive(false);
  game.hintHand = hand.Owner();

  On(kit::Button(frame.play, "Hint", "HINT", kit::Violet), game, &GestureCodeDialog::Hint);

  Prize(frame.solved, "Locks/photo", {300, 300}, "Photo 29 opens on the screen.");
  return game.Owner();
}

// --- Password login ----------------------------------------------------------------------------

struct Stamp {
  char letter;
  int value;
};
// These are exactly the letters of POSTCARD, each with its own value, so the word on the desk note
// can be written in stamps as 73958462. Changing a value here changes the clue only; the dialog's
// check is separate.
constexpr std::array<Stamp, 8> Stamps{
    {{'A', 4}, {'C', 8}, {'D', 2}, {'O', 3}, {'P', 7}, {'R', 6}, {'S', 9}, {'T', 5}}};

// Digits come from the keypad and not from typing into the field. The field shows them, and its
// tap, the two buttons and the note all lead to methods or members of the dialog.
Node& MakeLoginEmailDialog(Node& parent) {
  auto frame = MiniGameSheet<LoginEmailDialog>(parent);
  LoginEmailDialog& game = frame.dialog;

  Node& stamps = kit::Row(frame.play, "stamps", 6);
  for (const Stamp& stamp : Stamps) {
    Node& face =
        kit::Picture(stamps, std::string("stamp_") + stamp.letter, "Locks/stamp", {92, 112})
            .Owner();
    Node& lines = kit::Column(face, "words", 0).Pin(anchor::Center);
    kit::Label(lines, "letter", std::string(1, stamp.letter),
               {kit::type::Body, kit::Ground::Paper, 70});
    kit::Label(lines, "value", std::to_string(stamp.value),
               {kit::type::Small, kit::Ground::Paper, 70})
        .color = Color::Hex(0xb82848);
  }

  Node& laptop = kit::Picture(frame.play, "laptop", "Locks/laptop_screen", {720, 480}).Owner();
  Node& screen = kit::Column(laptop, "screen", 8).Pin(anchor::Center, {0, 26});
  kit::Label(screen, "heading", "Post book - Marlow", {kit::type::Small, kit::Ground::Night, 520});
  Image& field = kit::Card(screen, "inputField", {460, 120});
  field.takesHits = true;
  Text& typed = Ink44(field.Owner(), "digits", "", 430);
  // The field only shows the keys; a tap on it brings the keypad back.
  typed.takesHits = false;
  // The input component keeps the text and shows it through `typed`, but it is not interactable,
  // so it does not take over as an editor when tapped.
  InputField& input = field.Owner().AddChild("input").Add<InputField>();
  // The input's node may carry a hit area of its own. Switched off, it lets the tap through to the
  // card, whose button calls OnSelectClick. The pointer is tested because the lookup can come back
  // empty.
  if (auto* area = input.Owner().Need<HitArea>()) area->takesHits = false;
  input.textView = typed;
  input.interactable = false;
  game.inputField = input;
  On(field.Owner().Add<AnimatedButton>(), game, &LoginEmailDialog::OnSelectClick);
  Node& buttons = kit::Row(screen, "buttons", 20);
  On(kit::Button(buttons, "OnHelpClickEvent", "HELP", kit::Violet, 220), game,
     &LoginEmailDialog::OnHelpClickEvent);
  On(kit::Button(buttons, "OnLoginClickEvent", "LOG IN", kit::Green, 240), game,
     &LoginEmailDialog::OnLoginClickEvent);

  // Four rows of keys and three gaps make 4 x 122 + 3 x 14 = 530. The keypad and the note share
  // this fixed area, so showing one in place of the other does not move the rest of the sheet.
  Node& lower = frame.play.AddChild("lower").Sized({Width, 4 * SmallKey.y + 3 * SmallKeyGap});
  MiniKeyword& keypad = Keypad(lower, "keyword", SmallKey, SmallKeyGap);
  keypad.Owner().Pin(anchor::Center);
  game.keyword = keypad;
  // Made after the keypad and centred on the same point, the note covers the keys when shown. It
  // starts inactive, and the dialog gets its FadeGroup and not the bare node.
  Node& tips = kit::Card(lower, "tipsObj", {Width - 40, 360}).Owner().Pin(anchor::Center);
  game.tipsObj = tips.Add<FadeGroup>();
  Node& note = kit::Column(tips, "note", 16).Pin(anchor::Center);
  kit::Heading(note, "heading", "A note on the desk");
  kit::Paragraph(note, "\"My password is POSTCARD, in stamps. P is 7, O is 3... Marlow\"",
                 {kit::type::Body, kit::Ground::Paper, Width - 120});
  tips.SetActive(false);

  // Prize names its picture "prize", and the lookup below depends on that name. If it finds no
  // such child, the words on the screen are simply left out.
  Prize(frame.solved, "Locks/laptop_screen", {420, 280}, "The post book is open.");
  // The opened book's screen, so that the laptop does not stand empty.
  if (Node* shown = frame.solved.NeedChild("prize")) {
    Node& open = kit::Column(*shown, "opened", 6).Pin(anchor::Center, {0, 16});
    kit::Label(open, "heading", "Post book - Marlow", {kit::type::Small, kit::Ground::Night, 300});
    kit::Label(open, "welcome", "Signed in", {kit::type::Small, kit::Ground::Night, 300});
  }
  return game.Owner();
}

// --- Arithmetic answer -------------------------------------------------------------------------

Node& MakeArithmeticDialog(Node& parent) {
  // Each number is the sum of the two before it, as the example line shows with 34 + 55 = 89, so
  // the missing one is 144 + 233 = 377. The slate only draws the riddle; the answer is not passed
  // to the dialog here.
  auto frame = MiniGameSheet<ArithmeticDialog>(parent);
  ArithmeticDialog& game = frame.dialog;

  Node& slate = kit::Picture(frame.play, "slate", "Locks/slate", {760, 440}).Owner();
  Node& chalk = kit::Column(slate, "chalk", 18).Pin(anchor::Center);
  kit::Label(chalk, "series", "34, 55, 89, 144, 233, ?",
             {kit::type::Title, kit::Ground::Night, 640});
  kit::Label(chalk, "example", "34 + 55 = 89", {kit::type::Body, kit::Ground::Night, 640});
  Node& answer = kit::Row(chalk, "answer", 8);
  kit::Label(answer, "mark", "? =", {kit::type::Title, kit::Ground::Night, 140});
  // The text starts empty and the caret follows it in the same row, so the caret stands after the
  // answer.
  Text& typed = kit::Label(answer, "answerTxt", "", {kit::type::Title, kit::Ground::Night, 200});
  game.answerTxt = typed;
  Node& caret = kit::Picture(answer, "lineImg", "Locks/caret", {10, 76}).Owner();
  game.lineImg = caret;

  MiniKeyword& keypad = Keypad(frame.play, "keyword", SmallKey, SmallKeyGap);
  game.keyword = keypad;
  return game.Owner();
}

// --- Punch bag ---------------------------------------------------------------------------------

Node& MakePunchbagCodeDialog(Node& parent) {
  // The player picks from eight letter tiles to fill four slots. Both start blank here, since the
  // letters are not part of the tree, and the dialog reaches them through editorList and
  // optionList.
  auto frame = MiniGameSheet<PunchbagCodeDialog>(parent);
  PunchbagCodeDialog& game = frame.dialog;

  Node& gym = kit::Row(frame.play, "gym", 20);
  Node& poster = kit::Card(gym, "poster", {420, 470}).Owner();
  Node& drill = kit::Column(poster, "drill", 10).Pin(anchor::Center);
  kit::Label(drill, "heading", "COACH'S DRILL", {kit::type::Body, kit::Ground::Paper, 380}).color =
      Color::Hex(0xb82848);
  for (const char* line : {"1 Zigzag", "2 Elbow", "3 Twist", "4 Quick jab"}) {
    kit::Label(drill, "step", line, {kit::type::Body, kit::Ground::Paper, 360});
  }
  // The closed and the open bag lie in one holder of fixed size, so swapping them leaves the
  // poster beside them where it is.
  Node& bag = gym.AddChild("bag").Sized({300, 516});
  game.punchbag1 = kit::Picture(bag, "punchbag1", "Locks/punchbag_closed", {300, 516}).Owner();
  Node& open = kit::Picture(bag, "punchbag2", "Locks/punchbag_open", {300, 516}).Owner();
  // The paper is a child of the open bag, so it stays hidden and cannot be tapped until that bag
  // is shown.
  Image& paper = PrizePicture(open, "paper", "Locks/note37", {170, 198}, game,
                              &PunchbagCodeDialog::OnClickPaper);
  paper.Owner().At({0, -10}).Add<kit::Bob>().travel = {0, 14};
  open.SetActive(false);
  game.punchbag2 = open;

  Node& editors = kit::Row(frame.play, "editorList", 18);
  for (int i = 0; i < 4; ++i) {
    Node& slot =
        kit::Picture(editors, "editor" + std::to_string(i), "Locks/letter_slot", {116, 134})
            .Owner();
    game.editorList.emplace_back(
        kit::Label(slot, "letter", "", {kit::type::Title, kit::Ground::Paper, 100}));
  }
  Node& tiles = kit::Grid(frame.play, "optionList", 4, {18, 18});
  for (int i = 0; i < 8; ++i) {
    // Each tile keeps its place while others are used up, so a finger aimed at one never lands
    // on the neighbour that slid into it.
    Node& place = tiles.AddChild("place" + std::to_string(i)).Sized({140, 140});
    Image& tile = kit::Picture(place, "option" + std::to_string(i), "Locks/tile", {140, 140});
    tile.takesHits = true;
    PunchbagCodeOptions& option = tile.Owner().Add<PunchbagCodeOptions>();
    option.letterTxt =
        kit::Label(tile.Owner(), "letterTxt", "", {kit::type::Title, kit::Ground::Paper, 100});
    option.letterTxt->Owner().At({0, 6});
    // `option` is itself a reference, so capturing it by reference binds to the component and not
    // to a name that ends with the loop. The callback is good for as long as the component lives.
    tile.Owner().Add<AnimatedButton>().onClick.Add(option, [&option] { option.OnClickButton(); });
    game.optionList.emplace_back(option);
  }

  Prize(frame.solved, "Locks/note37", {240, 280}, "Coach's note 37.");
  return game.Owner();
}

// --- Wardrobe ----------------------------------------------------------------------------------

Node& MakeWardrobeCodeDialog(Node& parent) {
  // The locked wardrobe and the open one are the same size in the same holder, and the open one
  // starts hidden. The wheels are children of the locked picture, so hiding it as codeFrame takes
  // them away too.
  auto frame = MiniGameSheet<WardrobeCodeDialog>(parent);
  WardrobeCodeDialog& game = frame.dialog;

  kit::Picture(frame.play, "poster", "Locks/poster_symbols", {760, 300});
  Node& wardrobe = frame.play.AddChild("wardrobe").Sized({760, 650});
  Node& locked = kit::Picture(wardrobe, "codeFrame", "Locks/wardrobe", {760, 650}).Owner();
  game.codeFrame = locked;
  Node& wheels = kit::Row(locked, "optionList", 22).Pin(anchor::Center);
  // The order ties each symbol to a wheel: star, mask, rose, moon from left to right. The wheels
  // enter optionList in that order, so moving a symbol here changes which digit the poster's clue
  // points to.
  constexpr std::array<const char*, 4> Symbols{"Locks/sym_star", "Locks/sym_mask", "Locks/sym_rose",
                                               "Locks/sym_moon"};
  for (int i = 0; i < 4; ++i) {
    Node& column = kit::Column(wheels, "wheel" + std::to_string(i), 6);
    kit::Picture(column, "symbol", Symbols[i], {86, 86});
    // A column stacks its children in the order they are made, so the up key has to come before
    // the wheel. The option does not exist yet at this point, which is why both handlers are
    // attached at the end.
    Button& up = kit::IconKey(column, "OnTopClickButton", "Locks/arrow_up", kit::Violet, 124);
    Node& wheel = kit::Picture(column, "wheel", "Locks/wheel", {132, 176}).Owner();
    WardrobeCodeOptions& option = wheel.Add<WardrobeCodeOptions>();
    option.text = kit::Label(wheel, "text", "0", {kit::type::Title, kit::Ground::Paper, 80});
    Button& down =
        kit::IconKey(column, "OnBottomClickButton", "Locks/arrow_down", kit::Violet, 124);
    up.onClick.Add(option, [&option] { option.OnTopClickButton(); });
    down.onClick.Add(option, [&option] { option.OnBottomClickButton(); });
    game.optionList.emplace_back(option);
  }
  Node& door = kit::Picture(wardrobe, "door", "Locks/wardrobe_open", {760, 650}).Owner();
  Image& paper = PrizePicture(door, "paper", "Locks/paper", {170, 198}, game,
                              &WardrobeCodeDialog::OnClickPaper);
  paper.Owner().At({40, -60}).Add<kit::Bob>().travel = {0, 14};
  door.SetActive(false);
  game.door = door;

  Prize(frame.solved, "Locks/paper", {240, 280}, "A riddle from Mr Finch's pocket.");
  return game.Owner();
}

// --- The box that likes sums -------------------------------------------------------------------

Node& MakeTwentyFourPointDialog(Node& parent) {
  // The stage holds two pictures of the puzzle at one spot: the board with the sum, and the opened
  // box with the tie. TwentyFourPointGame runs on the board and handles the keys, while the dialog
  // keeps the box and the tie.
  auto frame = MiniGameSheet<TwentyFourPointDialog>(parent);
  TwentyFourPointDialog& game = frame.dialog;

  Node& stage = frame.play.AddChild("stage").Sized({Width, 660});
  Node& board = kit::Column(stage, "twentyFourPointGame", 24).Pin(anchor::Center);
  TwentyFourPointGame& sum = board.Add<TwentyFourPointGame>();
  game.twentyFourPointGame = sum;
  Node& lid = kit::Picture(board, "lid", "Locks/sum_box", {Width, 300}).Owner();
  Node& line = kit::Row(lid, "sum", 6).Pin(anchor::Center);
  // Adds fixed text to the same row as the slots, so the order of calls is the order in which the
  // sum reads.
  const auto sign = [&line](std::string name, const char* words, float width) {
    kit::Label(line, std::move(name), words, {kit::type::Title, kit::Ground::Night, width});
  };
  // Sign i follows slot i, so the row reads: slot + slot x slot - slot = 24. The four slots, four
  // signs, the result and eight gaps take 424 + 160 + 84 + 48 = 716 of the lid's width.
  constexpr std::array<const char*, 4> Signs{"+", "x", "-", "="};
  for (int i = 0; i < 4; ++i) {
    Image& slot = kit::Picture(line, "char" + std::to_string(i), "Locks/num_slot", {106, 116});
    TwentyFourPointChar& cell = slot.Owner().Add<TwentyFourPointChar>();
    cell.bgImg = slot;
    cell.selectSprite = kit::Art("Locks/num_slot_set");
    cell.valueTxt =
        kit::Label(slot.Owner(), "valueTxt", "", {kit::type::Heading, kit::Ground::Paper, 92});
    cell.lineImg = kit::Picture(slot.Owner(), "lineImg", "Locks/ink_caret", {8, 64}).Owner();
    // The cells go in from left to right, so index 2 is the slot after the multiplication sign.
    sum.chars.emplace_back(cell);
    sign("sign" + std::to_string(i), Signs[i], 40);
  }
  sign("result", "24", 84);

  Node& pad = kit::Column(board, "pad", 16);
  Node& numbers = kit::Row(pad, "options", 6);
  for (int i = 0; i < 6; ++i) {
    Button& button = kit::Key(numbers, "option" + std::to_string(i), "", kit::Gold, {120, 130});
    TwentyFourPointOption& option = button.Owner().Add<TwentyFourPointOption>();
    option.btn = button;
    // The key is made with an empty label, and the option keeps hold of that label so that a
    // number can be written on it later.
    option.txt = kit::LabelOf(button);
    option.txt->Owner().Fill(8, 30, 8, 10);
    sum.options.emplace_back(option);
  }
  Button& erase = kit::IconKey(pad, "OnDeleteClick", "Kit/icon_back", kit::Rose, 130);
  // Deleting goes straight to the game component, which owns the slots, and not through the
  // dialog.
  erase.onClick.Add(sum, [&sum] { sum.OnDeleteClick(); });

  // The box hangs from the stage and not from the board, so it can be shown while the board is
  // hidden.
  Node& box = kit::Picture(stage, "box", "Locks/box_open", {660, 490}).Owner();
  Image& tie =
      PrizePicture(box, "tie", "Locks/tie", {220, 220}, game, &TwentyFourPointDialog::OnCollectTie);
  tie.Owner().At({0, 60});
  box.SetActive(false);
  game.box = box;
  game.tie = tie.Owner();

  Prize(frame.solved, "Locks/tie", {260, 260}, "Mr Finch's festival tie.");
  return game.Owner();
}

// --- Fuse box ----------------------------------------------------------------------------------

constexpr int Switches = 5;

// Five switches, each with a moon picture and a number, stand under five lamps. The dialog
// receives three lists: the moon sprites, the lit lamps and the switches.
Node& MakeElectricityBoxDialog(Node& parent) {
  auto frame = MiniGameSheet<ElectricityBoxDialog>(parent);
  ElectricityBoxDialog& game = frame.dialog;
  // The same constant counts the moon sprites and the switches. Raising it to 6 would also call
  // for a picture "Locks/moon_5" and room for a sixth lamp and switch in the box.
  for (int i = 0; i < Switches; ++i) {
    game.passwordSprites.push_back(kit::Art("Locks/moon_" + std::to_string(i)));
  }

  Node& plate = kit::Picture(frame.play, "plate", "Locks/moon_plate", {760, 150}).Owner();
  kit::Label(plate, "words", "Let the moon grow", {kit::type::Body, kit::Ground::Paper, 400})
      .Owner()
      .At({0, 30});

  Node& box = kit::Picture(frame.play, "fuseBox", "Locks/fuse_box", {780, 520}).Owner();
  Node& lamps = kit::Row(box, "lights", 40).Pin(anchor::Top, {0, -36});
  Node& switches = kit::Row(box, "electricityBoxItems", 16).Pin(anchor::Bottom, {0, 80});
  // Lamp and switch are made in the same turn of the loop, so lights[i] hangs above
  // electricityBoxItems[i].
  for (int i = 0; i < Switches; ++i) {
    Node& lamp = kit::Picture(lamps, "lamp" + std::to_string(i), "Locks/lamp", {100, 118}).Owner();
    Image& lit = kit::Picture(lamp, "lit", "Locks/lamp_lit", {100, 118});
    // The lit picture lies over the dark lamp at zero alpha. It stays active, so raising the alpha
    // is enough to light the lamp, and it can be done gradually.
    lit.color.a = 0;
    game.lights.emplace_back(lit);

    Image& base = kit::Picture(switches, "switch" + std::to_string(i), "Locks/switch", {130, 222});
    base.takesHits = true;
    ElectricityBoxItems& item = base.Owner().Add<ElectricityBoxItems>();
    base.Owner().Add<kit::PressShade>();
    item.triggerBtn = base.Owner().Add<Button>();
    // The picture starts at moon 0 and the text at "0", so the two agree before the first tap.
    item.showImage = kit::Picture(base.Owner(), "showImage", "Locks/moon_0", {96, 96});
    item.showImage->Owner().At({0, 46});
    item.showText =
        kit::Label(base.Owner(), "showText", "0", {kit::type::Small, kit::Ground::Paper, 70});
    item.showText->Owner().At({0, -56});
    game.electricityBoxItems.emplace_back(item);
  }

  Prize(frame.solved, "Locks/lamp_lit", {200, 236}, "The cellar lights up.");
  return game.Owner();
}

// --- Picture lock ------------------------------------------------------------------------------

struct PairPicture {
  const char* picture;
  // Two pictures belong together when their numbers are equal: lock and key are 1, bee and honey
  // 2, dog and bone 3, umbrella and rain 4. Each number has to appear exactly twice, or a picture
  // would be left without a partner.
  int matchId;
};
// Laid out so that no pair sits side by side.
constexpr std::array<PairPicture, 8> LockPictures{{{"Locks/pic_lock", 1},
                                                   {"Locks/pic_bee", 2},
                                                   {"Locks/pic_dog", 3},
                                                   {"Locks/pic_umbrella", 4},
                                                   {"Locks/pic_bone", 3},
                                                   {"Locks/pic_rain", 4},
                                                   {"Locks/pic_key", 1},
                                                   {"Locks/pic_honey", 2}}};

// The eight pictures stand four to a row, which gives the match numbers 1 2 3 4 above 3 4 1 2.
// Four cells of 166 with three gaps of 14 make 706, inside the locker's 740.
Node& MakeMatchLockDialog(Node& parent) {
  auto frame = MiniGameSheet<MatchLockDialog>(parent);
  MatchLockDialog& game = frame.dialog;

  Node& locker = kit::Picture(frame.play, "locker", "Locks/locker", {740, 720}).Owner();
  Node& grid = kit::Grid(locker, "cells", 4, {14, 14}).Pin(anchor::Center, {0, -30});
  for (std::size_t i = 0; i < LockPictures.size(); ++i) {
    Image& face = kit::Picture(grid, "cell" + std::to_string(i), "Locks/lock_cell", {166, 166});
    face.takesHits = true;
    kit::Picture(face.Owner(), "picture", LockPictures[i].picture, {110, 110}).Owner().At({0, 4});
    MatchLockCell& cell = face.Owner().Add<MatchLockCell>();
    // The cell gets only the number to compare; the picture on it plays no part in the match.
    cell.matchId = LockPictures[i].matchId;
    cell.btnImg = face;
    cell.selectSprite = kit::Art("Locks/lock_cell_lit");
    game.cells.emplace_back(cell);
  }

  Prize(frame.solved, "Locks/sock_shard", {360, 320}, "Wrapped in a sock: a shard of glass.");
  return game.Owner();
}

// --- Zip ---------------------------------------------------------------------------------------

constexpr Vec2 PackSize{560, 720};
// The distance from one flap to the next. The flap picture is 100 high, so neighbours overlap by 2
// and leave no slit between them.
constexpr float FlapHeight = 98;
// First to open first; each flap's point shows its side.
constexpr std::array<OpenDir, 5> FlapSides{OpenDir::left, OpenDir::right, OpenDir::right,
                                           OpenDir::left, OpenDir::right};

// Makes a complete backpack with its own map, cells and handlers, so each call gives a fresh
// puzzle with nothing shared with an earlier one. It comes back inactive, and the caller has to
// activate it.
Node& MakeZipperBoard(Node& parent) {
  Node& board = kit::Picture(parent, "gameMap", "Locks/backpack", PackSize).Owner();
  OpenZipperMap& map = board.Add<OpenZipperMap>();
  // The contents are made before the flaps, so the flaps cover them.
  Image& inside = kit::Picture(board, "context", "Locks/mitt_key", {340, 340});
  inside.takesHits = true;
  inside.Owner().At({0, -30});
  inside.Owner().Add<AnimatedButton>().onClick.Add(map, [&map] { map.OnSelectClick(); });
  inside.Owner().Add<kit::Bob>().travel = {0, 12};
  map.context = inside.Owner();
  const float top = 210;
  for (std::size_t i = 0; i < FlapSides.size(); ++i) {
    // The flaps run down from 210 in steps of 98: 210, 112, 14, -84 and -182. The first to open is
    // therefore the top one.
    const float y = top - static_cast<float>(i) * FlapHeight;
    Node& flap = kit::Picture(board, "flap" + std::to_string(i), "Locks/flap", {370, 100})
                     .Owner()
                     .At({0, y});
    // One picture serves both sides, and a negative x scale mirrors it for the right. Code that
    // sets this flap's scale later has to keep the sign, or the point will show the wrong side.
    if (FlapSides[i] == OpenDir::right) flap.scale.x = -1;
    OpenZipperCell& cell = flap.Add<OpenZipperCell>();
    cell.openDir = FlapSides[i];
    cell.img = flap.Need<Image>();
    map.cells.emplace_back(cell);
  }
  // The tab starts level with the first flap and 20 beyond the flaps' right edge, which lies 185
  // from the middle. Being made last, it is drawn over everything else on the pack.
  map.zipper = kit::Picture(board, "zipper", "Locks/zip_tab", {60, 94}).Owner().At({205, top});
  board.SetActive(false);
  return board;
}

Node& MakeOpenZipperDialog(Node& parent) {
  auto frame = MiniGameSheet<OpenZipperDialog>(parent);
  OpenZipperDialog& game = frame.dialog;
  game.boardParent = frame.play.AddChild("board").Sized(PackSize);
  // The dialog gets the function and not a finished board, so it can build one when it needs it.
  // The holder already has the pack's size, so the buttons below keep their place while it is
  // empty.
  game.board = MakeZipperBoard;
  Node& buttons = kit::Row(frame.play, "buttons", 40);
  On(kit::Button(buttons, "OnLeftClick", "< LEFT", kit::Violet), game,
     &OpenZipperDialog::OnLeftClick);
  On(kit::Button(buttons, "OnRightClick", "RIGHT >", kit::Violet), game,
     &OpenZipperDialog::OnRightClick);

  Prize(frame.solved, "Locks/mitt_key", {360, 360}, "A baseball mitt and a boathouse key.");
  return game.Owner();
}

}  // namespace

void RegisterLockGames() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  const std::array<std::pair<const char*, Template>, 9> games{{
      {"GestureCodeDialog", MakeGestureCodeDialog},
      {"LoginEmailDialog", MakeLoginEmailDialog},
      {"ArithmeticDialog", MakeArithmeticDialog},
      {"PunchbagCodeDialog", MakePunchbagCodeDialog},
      {"WardrobeCodeDialog", MakeWardrobeCodeDialog},
      {"TwentyFourPointDialog", MakeTwentyFourPointDialog},
      {"ElectricityBoxDialog", MakeElectricityBoxDialog},
      {"MatchLockDialog", MakeMatchLockDialog},
      {"OpenZipperDialog", MakeOpenZipperDialog},
  }};
  // Each dialog is stored twice: as a template under "Dialogs/" plus its name, and as a sample
  // under the bare name. The sample's closure copies the name into a string of its own, since
  // `games` ends with this function.
  for (const auto& [name, build] : games) {
    templates.Add(std::string("Dialogs/") + name, build);
    samples.Add(name, [game = std::string(name)] { ShowSampleMiniGame(game); });
  }
}

}  // namespace mirelune
