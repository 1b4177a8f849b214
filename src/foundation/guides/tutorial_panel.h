// The one tutorial overlay: it dims the screen, points a hand at one target and passes the
// player's tap on to it. The shield beside it only stops taps.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace mirelune {

class AnimatedButton;
class Button;
class Image;

class TutorialPanel final : public Component {
 public:
  static constexpr const char* PanelTemplate = "Prefabs/Tutorial/TutorialPanel";
  static constexpr const char* ShieldTemplate = "Prefabs/Tutorial/TutorialShield";
  static constexpr int PanelOrder = 111;
  static constexpr int ShieldOrder = 110;

  Wired<Node> hand{"hand"};
  Wired<Image> mask{"mask"};              // The cut-out over the target.
  Wired<Image> background{"background"};  // The dimming layer.
  Wired<Button> clickBtn{"clickBtn"};     // Takes the tap meant for the target.
  bool OnClickHide = false;
  bool isSetClickHand = false;

  // Points at the button; a tap on it fires the button's own click, removes the overlay and then
  // runs `callback`. None, showing nothing, without a button.
  static TutorialPanel* ButtonTutorial(AnimatedButton* btn, Action callback, bool applyShape);
  static TutorialPanel* EventTutorial(Vec2 worldPosition, Action callback);
  // Hides any overlay shown and makes a new one. None when the template is missing.
  static TutorialPanel* GetTutorPanel();
  static void Hide();
  static void TutorialShield();
  static void HideShield();

  void SetClickHand(Vec2 worldPosition);
  void SetMaskShape(const Image& image);
  void SetClickCallBack(AnimatedButton* button, Action action, bool needDestroy);
  void SetClickCallBack(Action action, bool needDestroy);
  void SetMaskAlpha(float alpha);
  // Points the hand from the other side.
  void Mirroring();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  int fingersDown = 0;
};

}  // namespace mirelune
