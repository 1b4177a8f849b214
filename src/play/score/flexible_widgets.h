// The score mode's pieces of the level screen: the bar with the found count, the wrong-tap marks
// and the page dots; the star bar with its three stars; and the guides that slide up from below.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class LevelRecorder;
class Particles;
class ProgressBar;
class Tween;

class FlexibleBottomBar final : public Component {
 public:
  Wired<Text> wrongTxt{"wrongTxt"};
  std::vector<Ref<Node>> wrongImgs;
  Wired<Node> selectDot{"selectDot"}, dotParent{"dotParent"};
  int wrongCount = 0;
  int correctCount = 0;

  void Init();
  void Correct();
  void Wrong();
  void ChangeNext(int page);

 private:
  void WriteCount();
};

class CollectedStar final : public Component {
 public:
  Wired<Image> collectedImg{"collectedImg"};
  Wired<Particles> particle{"particle"};
  bool isCollected = false;

  void Init();
  void Collected(int order);

 protected:
  void OnDestroy() override;

 private:
  Ref<Tween> showTween;
};

class CollectStarProBar final : public Component {
 public:
  static constexpr float MoveSeconds = 0.35f;

  Wired<ProgressBar> starProBar{"starProBar"};
  WiredList<CollectedStar> stars{"stars"};
  const LevelRecorder* levelRecorder = nullptr;

  void Init(const LevelRecorder& recorder);
  void Correct() { SetValue(true, nullptr); }
  void SetValue(bool withAnimation, Action onComplete);

 private:
  void LightStars();
};

class FlexibleGuide : public Component, public ClickHandler {
 public:
  float duration = 0.5f;
  bool isClick = true;  // Taps wait for the entry to end.

  void OnPointerClick(const PointerEvent&) override;
  void PlayComeOverAnimation();
  virtual void PlayGoneAnim(Action onComplete);

 private:
  float HiddenY() const;
};

class FlexibleDoneGuide final : public FlexibleGuide {
 public:
  Wired<Node> arrow{"arrow"};

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<Tween> tween;
};

class FlexibleGuideController final : public Component {
 public:
  static constexpr const char* DoneGuideKey = "flexible_done_guide";

  Wired<Node> canvas{"canvas"};
  Template doneGuide, noMoreDiffGuide;
  Ref<FlexibleGuide> flexibleGuide;

  void TryShowDoneGuide();
  void TryShowNoMoreDiffGuide();
  void CloseGuide();

 private:
  void ShowGuide(const Template& guide);
};

}  // namespace mirelune
