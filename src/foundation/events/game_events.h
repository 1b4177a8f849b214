// The typed play events that components raise and hear without holding each other. Each
// listener has an owner and ends with it; raising calls the listeners in the order added.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace mirelune {

// Records of the play and story screens that some events carry; their folders define them.
struct AnswerPosition;
class SelectionModeOption;

// An event with one argument, or none for `GameEvent<>`.
template <class... T>
class GameEvent : public Event<T...> {};

struct GameEvents {
  // The run's table, made whole on first use.
  static GameEvents& Current();

  GameEvent<> GameWinEvent;
  GameEvent<> GameResumeEvent;
  GameEvent<> GamePauseEvent;
  GameEvent<> GameTimeoutEvent;
  GameEvent<int> ClickMatchedEvent;  // The found difference's 1-based place in the play's list.
  GameEvent<const AnswerPosition&> ClickMatchedPositionEvent;
  GameEvent<> ClickWrongEvent;
  GameEvent<float> GameAddTimeEvent;  // Seconds added.
  GameEvent<> CreateBlockEvent;
  GameEvent<Vec2> ImagePivotEvent;   // The pinch pivot.
  GameEvent<float> ImageScaleEvent;  // The zoom scale.
  GameEvent<Vec2> ImageAnchorEvent;  // The picture's anchored position.
  GameEvent<int> CoinChangeEvent;    // The new coin balance.
  GameEvent<bool> ReliveTimerDialogResume;
  GameEvent<int> EnergyChangeEvent;           // The new number of hearts.
  GameEvent<int> EnergyCountDownChangeEvent;  // Seconds left on the heart refill clock.
  GameEvent<> OpeningOutEvent;
  GameEvent<> PlayHintVideoOnEndEvent;
  GameEvent<> ChallengeFailEvent;
  GameEvent<> ChallengeTimeOutEvent;
  GameEvent<float> ChallengeTimeLeftEvent;   // Seconds left, never below 0.
  GameEvent<float> ChallengeTimeLimitEvent;  // The challenge level's time limit.
  GameEvent<> ChallengeReviveEvent;
  GameEvent<const std::string&> PicSelectionEvent;     // Path of the chosen picture.
  GameEvent<Vec2> AnswerBuildEvent;                    // Where a difference was marked.
  GameEvent<int> AnswerRemoveEvent;                    // Id of the removed mark.
  GameEvent<const std::string&> ImageCompressedEvent;  // Path of the compressed picture.
  GameEvent<> GameFailEvent;
  GameEvent<int> GameCountDownEvent;  // Whole seconds left.
  GameEvent<SelectionModeOption&> SelectionModeCorrect;
  GameEvent<SelectionModeOption&> SelectionModeWrong;
  GameEvent<> GameStartEvent;  // A scene change's overlay starts to fade out.
  GameEvent<> HomeAnimEndEvent;
};

}  // namespace mirelune
