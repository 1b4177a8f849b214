// The frame of every clue mini-game: it opens in the playing view or, for an analysed clue, in the
// solved one, and turns a solved puzzle into an analysed clue through its opener's finish action.
#pragma once

#include "story/minigames/mini_game_dialog_context.h"

namespace mirelune {

class AnimatedButton;
class Node;
class Text;

class MiniGameDialog : public Dialog<MiniGameDialogContext> {
 public:
  Wired<Text> titleTxt{"titleTxt"};  // The game's guide while playing, the clue's text once solved.
  Wired<AnimatedButton> okBtn{"okBtn"};  // Shown once solved; its template binds what it does.

  // Opens a clue's mini-game as every opener does: solved for an analysed clue, else with a finish
  // action that marks the clue analysed, saves it and then runs `onAnalysed`. False when the clue
  // names no mini-game that exists; play goes on.
  static bool OpenForClue(const std::shared_ptr<Clue>& clue, Action onAnalysed);

  void Show() override;
  using Dialog<>::Show;
  void Close() override;
  using Dialog<>::Close;

  // The puzzle is set up; the games that replace it call this first.
  virtual void ReadyPlay();
  // The solved view.
  virtual void Complete();
  // A game calls this once its puzzle is solved. It acts once per opening, and never once the
  // dialog is closing: a later call does nothing, so a finish action never runs twice.
  virtual void GameFinish();

  bool HasFinished() const { return hasFinished; }

 private:
  bool hasFinished = false;
};

// A mini-game with a playing view and a solved view, of which one shows at a time.
class CMiniGameDialog : public MiniGameDialog {
 public:
  Wired<Node> commonObj{"commonObj"};
  Wired<Node> completeObj{"completeObj"};

  void Complete() override;
};

}  // namespace mirelune
