// Changes scenes behind an overlay that fades in over 0.3 s of real time, waits for the next scene
// and fades out again; the level overlay first shows the level's title and lets it go.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelune {

class FadeGroup;
class Image;
class Node;
class Text;

// An overlay of a scene change: its fade group covers the whole screen.
class BaseTransition : public Component {
 public:
  Wired<FadeGroup> fadeGroup{"fadeGroup"};
};

// The overlay that names the level being entered, with a strip running along its bar.
class LevelTransition final : public BaseTransition {
 public:
  static constexpr float GoneDelay = 0.5f;
  static constexpr float GoneDuration = 0.5f;
  static constexpr float GoneX = 1100;
  static constexpr float GoneSeconds = 0.7f;

  Wired<Node> progressBar{"progressBar"};  // The frame of the strip; holds a fade group.
  Wired<Node> progress{"progress"};        // The strip.
  Wired<Text> title{"title"}, subTitle{"subTitle"}, missionTitle{"missionTitle"};
  Wired<Image> missionIcon{"missionIcon"};
  Wired<Node> missionGroup{"missionGroup"};
  float speed = 500;  // UI units a second of game time.
  float progressBarWidth = 0, progressWidth = 0;
  float progressPosX = 0, progressAnimWidth = 0;
  double transitionStartTime = 0;

  // Half a second later the texts slide off and the bar fades, 0.7 s in all; then `onComplete`.
  void PlayGoneAnim(Action onComplete);
  float GetProgressAnimWidth() const { return progressAnimWidth; }
  void PlayStartAnim() {}
  void PlayComeOverAnim(const Action&) {}

  // The declared name of a mission kind, 1 to 5; empty for any other.
  static std::string MissionName(int missionType);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

class TransitionHelper final : public Component {
 public:
  static constexpr float PageTransitionDuration = 0.3f;
  static constexpr const char* OverlayName = "InternalTransitionObject";

  // The overlay templates, by content path.
  std::string plainOverlay = "Prefabs/Transitions/PageTransition";
  std::string levelOverlay = "Prefabs/Transitions/LevelTransition";

  // The latest created helper of the run, or none.
  static TransitionHelper* Instance();

  // An unknown scene is logged and changes nothing.
  void DoTransition(const std::string& sceneName) { Change(sceneName, false); }
  void DoTransitionForLevel(const std::string& sceneName) { Change(sceneName, true); }
  static bool IsTransitionAnimating();

 protected:
  void OnCreate() override;

 private:
  void Change(const std::string& sceneName, bool forLevel);
};

}  // namespace mirelune
