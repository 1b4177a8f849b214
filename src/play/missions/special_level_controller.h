// The short scenes in which Jinx the clown plays a level's prank, and the changes they bring:
// a tile puzzle, a scan window in the dark, a mirrored picture, or a grey one.
#pragma once

#include "engine/core/tasks.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mirelune {

class AnimatorSequence;
class GameArea;
class PictureArea;
class PuzzleMode;
enum class MissionType;

// The clown inside every performer. Its grin ends the performance.
class LevelClown final : public Component {
 public:
  static constexpr float GrinSeconds = 2.15f;

  Wired<Node> face{"face"};
  Wired<FadeGroup> clown{"clown"};

  Sequence& SinisterSmile(Component& performer, Action onComplete);
};

class SpecialEventPerformer : public Component {
 public:
  Wired<LevelClown> levelClown{"levelClown"};

 protected:
  void OnDestroy() override;
  void Grin();

  Ref<Tween> mainTween;
};

// The twin pranks that throw paint or shuffle tiles over one picture.
class ArmsPerformer : public SpecialEventPerformer {
 public:
  static constexpr float WobbleSeconds = 1.75f;
  static constexpr int Jumps = 7;

  Wired<Node> leftArm{"leftArm"}, rightArm{"rightArm"};  // A single arm is the left one.
  Wired<AnimatorSequence> animationSeq{"animationSeq"};
  float width = 10, height = 7, speed = 7;
  float timeCounter = 0;
  Ref<Node> referenceRect;

  void Init(Node& areaContainer) { referenceRect = areaContainer; }
  void Play(Action nextStep, Action onComplete, Node& areaContainer);

 protected:
  virtual Vec2 RandomPoint() const = 0;
  void OnDestroy() override;

 private:
  Ref<Task> cor;
  Ref<Tween> seqTween;
};

class GrayPerfomer final : public ArmsPerformer {
 protected:
  Vec2 RandomPoint() const override;
};

class PuzzlePerformer final : public ArmsPerformer {
 protected:
  Vec2 RandomPoint() const override;
};

class NightPerformer final : public SpecialEventPerformer {
 public:
  Wired<Node> moon{"moon"}, cloud_top{"cloud_top"}, cloud_down{"cloud_down"};

  void Play(Action nextStep, Action onComplete);
};

class TurnPerformer final : public SpecialEventPerformer {
 public:
  Wired<Node> arm{"arm"};
  Wired<Image> effect{"effect"};

  void Play(Action nextStep, Action onComplete);
};

// The window that a night level's upper picture is seen through.
class ScanArea final : public Component {
 public:
  float width = 350, height = 180, angleSpeed = 0.3f;
  float angle = 0;
  Vec2 pos;
  bool isPlay = false;

  void Setup();
  void Play() { isPlay = true; }

 private:
  void OnStart() override { angle = 0; }
  void OnUpdate() override;
};

class SpecialLevelController final : public Component {
 public:
  Wired<Node> canvas{"canvas"}, upContainer{"upContainer"}, downContainer{"downContainer"};
  Template puzzlePerformer, grayPerformer, nightPerformer, turnPerformer, scanAreaPrefab;
  Ref<ScanArea> scanArea;

  bool PlayEnterEffect(GameArea& game, MissionType type, PictureArea* area, Action onComplete,
                       PuzzleMode* puzzleMode);
  void PuzzleEffect(Action nextStep, Action onComplete);
  void GrayEffect(Action nextStep, Action onComplete);
  void NightEffect(Action nextStep, Action onComplete);
  void TurnEffect(Action nextStep, Action onComplete);
  void ExecuteNight(PictureArea* area);
  void ExecuteTurn(PictureArea* area);
};

}  // namespace mirelune
