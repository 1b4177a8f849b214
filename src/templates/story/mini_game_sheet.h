// What every clue mini-game's template starts with: the sheet, the guide line, the playing view
// and (for a game with two views) the solved view, the OK button and the way out.
#pragma once

#include <concepts>
#include <string>

#include "kit/kit.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

namespace minigame {
inline constexpr const char* Ribbon = "CLUE";
inline constexpr float ViewWidth = kit::measure::ContentWidth;
}  // namespace minigame

template <class T>
struct MiniGameSheetOf {
  T& dialog;
  Node& sheet;
  Node& play;    // The playing view: `commonObj` of a game with two views.
  Node& solved;  // The solved view, hidden until solved; the playing view for a one-view game.
};

// The guide line, the OK button and the close button around the views; both buttons close.
void FillMiniGameSheet(MiniGameDialog& dialog, Node& sheet, Node& play, Node* solved);

template <class T>
requires std::derived_from<T, MiniGameDialog> MiniGameSheetOf<T> MiniGameSheet(
    Node& parent, std::string ribbon = minigame::Ribbon) {
  auto [dialog, sheet] = kit::Sheet<T>(parent, std::move(ribbon));
  dialog.titleTxt = kit::Paragraph(sheet, "titleTxt", "", {});
  if constexpr (std::derived_from<T, CMiniGameDialog>) {
    Node& play = kit::Column(sheet, "commonObj");
    Node& solved = kit::Column(sheet, "completeObj");
    dialog.commonObj = play;
    dialog.completeObj = solved;
    FillMiniGameSheet(dialog, sheet, play, &solved);
    return {dialog, sheet, play, solved};
  } else {
    Node& play = kit::Column(sheet, "content");
    FillMiniGameSheet(dialog, sheet, play, nullptr);
    return {dialog, sheet, play, play};
  }
}

// The first clue of the story whose mini-game is `dialog`; none when no clue names it.
std::shared_ptr<Clue> FirstClueFor(const std::string& dialog);
// Opens the mini-game `dialog` as a player would from that clue, for a look at it; a solve is
// recorded as in play.
void ShowSampleMiniGame(const std::string& dialog);

}  // namespace mirelune
