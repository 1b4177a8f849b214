// The base of the three story question sub-modes (memory, selection and find): the steps that the
// question screen's controller calls on whichever of them is playing.
#pragma once

#include <memory>
#include <optional>

#include "catalog/questions/new_mode_game_session.h"
#include "engine/scene/component.h"

namespace mirelune {

class GameBaseMode : public Component {
 public:
  std::shared_ptr<NewModeGameSession> gameSession;
  bool isClickBlocked = false;
  // The sub-mode's clock counts while this is set.
  bool isCountingDown = false;

  NewModeGameSession* GameSession() const { return gameSession.get(); }
  // A new session is kept and set up at once; the one already held changes nothing.
  void SetGameSession(std::shared_ptr<NewModeGameSession> value);

  virtual void StartNewGameSession(NewModeGameSession&) {}
  virtual void StartGame() {}
  // Unblocking restarts only a count that has begun and not yet run out, so a pause before the
  // clock has started never starts it early.
  virtual void BlockClick(bool isBlocked);
  virtual std::optional<NewModeAnswerPosition> ShowHint() { return std::nullopt; }
  virtual void HideHint() {}

 protected:
  // The clock starts counting, unless play is blocked at that moment.
  void BeginCount();
  // The clock has run out; nothing restarts it.
  void EndCount();

 private:
  bool countBegun = false;
};

}  // namespace mirelune
