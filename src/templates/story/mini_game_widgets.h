// The widgets that several mini-games and truth puzzles share, as their templates place them: the
// keypad, the cards of a single choice, and the drag-a-copy-onto-a-target choice.
#pragma once

#include <concepts>
#include <string>

#include "kit/kit.h"
#include "story/minigames/widgets/choose_game.h"
#include "story/minigames/widgets/drag_choose_game.h"
#include "story/minigames/widgets/mini_keyword.h"

namespace mirelune {

namespace widget {
inline constexpr Vec2 Key{220, 150};
inline constexpr float KeyGap = 24;
inline constexpr Vec2 ChoiceCard{200, 240};
inline constexpr float ChoicePicture = 150;
inline constexpr Vec2 DragCard{180, 180};
inline constexpr float DragPicture = 140;
}  // namespace widget

// Ten digit keys, 1 to 9 and then 0, three to a row, with the delete key beside the 0.
MiniKeyword& Keypad(Node& parent, std::string name = "keyword", Vec2 key = widget::Key,
                    float gap = widget::KeyGap);

// A row of cards to tap; `answer` is the right card's place.
ChooseGame& ChoiceRow(Node& parent, int answer, std::string name = "chooseGame");
// One card of the row, with a picture and a word under it, in the row's order.
template <class Option = ChooseOptionSingle>
requires std::derived_from<Option, ChooseOptionSingle> Option& ChoiceCard(ChooseGame& game,
                                                                          std::string name,
                                                                          std::string_view picture,
                                                                          std::string words) {
  Image& card = kit::Card(game.Owner(), std::move(name), widget::ChoiceCard);
  Node& face = card.Owner();
  kit::Picture(face, "picture", picture, {widget::ChoicePicture, widget::ChoicePicture})
      .Owner()
      .Pin(anchor::Top, {0, -24});
  if (!words.empty()) {
    kit::Label(face, "label", std::move(words),
               {kit::type::Small, kit::Ground::Paper, widget::ChoiceCard.x - 20})
        .Owner()
        .Pin(anchor::Bottom, {0, 30});
  }
  Option& option = face.Add<Option>();
  game.options.push_back(option);
  return option;
}

// The area of a drag choice: the target above, the options in a row below, and the copy that
// follows the finger over both.
struct DragChoiceOf {
  DragChooseGame& game;
  Node& targetArea;  // Holds the target (see DragTarget) and what is drawn round it.
  Node& options;     // The row of options.
};
template <class Game = DragChooseGame>
requires std::derived_from<Game, DragChooseGame> DragChoiceOf
DragChoice(Node& parent, Vec2 size, int answer, std::string name = "dragGame");
DragChoiceOf MakeDragChoice(Node& area, DragChooseGame& game, int answer);
template <class Game>
requires std::derived_from<Game, DragChooseGame> DragChoiceOf DragChoice(Node& parent, Vec2 size,
                                                                         int answer,
                                                                         std::string name) {
  Node& area = parent.AddChild(std::move(name)).Sized(size);
  return MakeDragChoice(area, area.Add<Game>(), answer);
}
// The picture that a copy is dropped on, in the target area: a drop counts only where it
// touches the picture itself, never beside it.
Image& DragTarget(DragChoiceOf& choice, std::string name, std::string_view picture, Vec2 size);
// One option of the row: a card showing the picture that the copy will carry.
template <class Option = DragChooseOption>
requires std::derived_from<Option, DragChooseOption> Option& DragCard(DragChoiceOf& choice,
                                                                      std::string name,
                                                                      std::string_view picture) {
  Image& card = kit::Card(choice.options, std::move(name), widget::DragCard);
  Image& image =
      kit::Picture(card.Owner(), "img", picture, {widget::DragPicture, widget::DragPicture});
  Option& option = image.Owner().Add<Option>();
  option.img = image;
  choice.game.options.push_back(option);
  return option;
}

}  // namespace mirelune
