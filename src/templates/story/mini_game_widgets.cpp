/*
 * Builds the input parts that clue mini-games share: a digit keypad, a row of choices and a
 * drag-to-target area. For dragging, MakeDragChoice comes first and DragTarget then puts the
 * picture into the area it returned.
 */
#include "templates/story/mini_game_widgets.h"

namespace mirelune {
namespace {

constexpr int KeyColumns = 3;

KeywordCell& Cell(Button& button) {
  KeywordCell& cell = button.Owner().Add<KeywordCell>();
  cell.btn = button;
  return cell;
}

}  // namespace

MiniKeyword& Keypad(Node& parent, std::string name, Vec2 key, float gap) {
  Node& grid = kit::Grid(parent, std::move(name), KeyColumns, {gap, gap});
  MiniKeyword& keypad = grid.Add<MiniKeyword>();
  for (int i = 1; i <= 10; ++i) {
    // With three columns, 1 to 9 fill three rows; the space takes the fourth row's left place, so
    // 0 lands in the middle and delete at the right.
    if (i == 10) kit::Space(grid, key);
    // The tenth key wraps to 0, so cells[0] is the digit 1 and cells[9] the digit 0.
    const std::string digit = std::to_string(i % 10);
    Button& button = kit::Key(grid, "key" + digit, digit, kit::Violet, key);
    KeywordCell& cell = Cell(button);
    cell.context = kit::LabelOf(button);
    keypad.cells.emplace_back(cell);
  }
  keypad.deleteCell =
      Cell(kit::IconKey(grid, "keyDelete", "Kit/icon_back", kit::Rose, widget::Key.y));
  keypad.deleteCell->context = nullptr;  // An arrow, with no word to show.
  return keypad;
}

ChooseGame& ChoiceRow(Node& parent, int answer, std::string name) {
  Node& row = kit::Row(parent, std::move(name), kit::measure::Gap / 2);
  ChooseGame& game = row.Add<ChooseGame>();
  game.answer = answer;
  return game;
}

// The area must already have its size, because the target's is computed from it once, here.
DragChoiceOf MakeDragChoice(Node& area, DragChooseGame& game, int answer) {
  game.answer = answer;
  game.root = area;
  Node& targetArea = area.AddChild("target").Pin(anchor::Top, {0, -20});
  // Far enough above the options that a copy lifted off one does not touch it yet.
  targetArea.Sized({area.Width() - 40, area.Height() - widget::DragCard.y - 220});
  Node& options = kit::Row(area, "options", kit::measure::Gap / 2);
  options.Pin(anchor::Bottom, {0, widget::DragCard.y / 2 + 10});
  // Created last, so that the copy is drawn over the target and the options.
  Image& copy = kit::Picture(area, "optionItem", "Kit/icon_question");
  copy.Owner().Floating();
  copy.Owner().SetActive(false);
  game.optionItem = copy;
  return {game, targetArea, options};
}

Image& DragTarget(DragChoiceOf& choice, std::string name, std::string_view picture, Vec2 size) {
  Image& image = kit::Picture(choice.targetArea, std::move(name), picture, size);
  // A further call replaces the target, so the last picture made is the one that counts.
  choice.game.target = image.Owner();
  return image;
}

}  // namespace mirelune
