// The pressable button of the game's screens and dialogs: it sinks while pressed, springs back
// when released, and after each click takes no press for half a second of real time.
#pragma once

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirelune {

class Image;

class AnimatedButton : public Component, public PressHandler, public ClickHandler {
 public:
  static constexpr float minInterval = 0.075f;  // The shortest time the pressed look is shown.
  static constexpr float BlockSeconds = 0.5f;
  static constexpr Vec2 PressedScale{0.9f, 0.85f};
  static constexpr float PressSeconds = 0.1f;
  static constexpr float ReleaseSeconds = 1.0f / 6;
  static constexpr float ReleaseOvershoot = 5;
  static constexpr float PressedShade = 0.78f;

  bool interactable = true;
  bool hasAnim = true;
  Sprite clickSprite;  // Shown while pressed; none keeps the sprite.
  Sprite commonSprite;
  Ref<Image> btnImg;  // The face that the press darkens; its own picture unless set.
  Event<> onClick;
  bool blockInput = false;
  bool isDown = false;
  double realtimeSinceStartup = 0;  // Real time of the last accepted press.

  // The picture that a press darkens: the one it took when it started, else its own; none on a
  // button that is a bare hit area.
  Image* Face() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
  void OnEnable() override { blockInput = false; }
  // A restore still due when the button is hidden would never run: the button takes its plain
  // look at once, so that it comes back as it was.
  void OnDisable() override;
  void OnStart() override;

 private:
  bool Accepts() const { return interactable && !blockInput; }
  void RestoreLook();

  bool lookPressed = false;  // The pressed picture and shade are on.
};

}  // namespace mirelune
