/*
 * Keeps at most one registered overlay and one shield per run, both in a shared per-run record.
 * The static calls make an overlay through GetTutorPanel, which removes the former one first, then
 * place the hand and mask and set the action of the tap button. Taps reach the target only through
 * that action. The shield has its own calls and is not touched when an overlay is hidden.
 */
#include "foundation/guides/tutorial_panel.h"

#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/graphic_util.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

struct Shown {
  Ref<TutorialPanel> tutorialPanel;
  Ref<Node> tutorialShield;
};

Shown& Current() { return PerRun<Shown>(); }

Vec2 SizeOf(const Image& image) { return image.Owner().Size(); }

}  // namespace

TutorialPanel* TutorialPanel::GetTutorPanel() {
  Hide();
  TutorialPanel* panel = InstantiateAt<TutorialPanel>(PanelTemplate, Stage::Current().SceneRoot());
  Current().tutorialPanel = panel;
  return panel;
}

void TutorialPanel::Hide() {
  if (TutorialPanel* panel = Current().tutorialPanel) panel->Owner().Destroy();
  Current().tutorialPanel = nullptr;
}

void TutorialPanel::OnCreate() {
  if (Canvas* canvas = Owner().Need<Canvas>()) {
    // The panel sits in the Dialog layer and the shield in the UI layer, so their order numbers
    // count within different layers.
    canvas->sortingLayer = SortingLayer::Dialog;
    canvas->sortingOrder = PanelOrder;
  }
  // Fingers already down are counted at creation, so the press that opened the overlay is not
  // taken for a new one.
  fingersDown = static_cast<int>(Input::Current().Touches().size());
}

void TutorialPanel::OnUpdate() {
  const int fingers = static_cast<int>(Input::Current().Touches().size());
  // Only a rise in the count is a press: 1 finger held gives 1 > 1, false; after lifting to 0, the
  // next touch gives 1 > 0, true.
  const bool pressBegan = fingers > fingersDown;
  fingersDown = fingers;
  if (OnClickHide && pressBegan) Owner().Destroy();
}

TutorialPanel* TutorialPanel::ButtonTutorial(AnimatedButton* btn, Action callback,
                                             bool applyShape) {
  if (!btn) return nullptr;
  TutorialPanel* panel = GetTutorPanel();
  if (!panel) return nullptr;
  const Vec2 target = btn->Owner().WorldPosition();
  if (panel->hand) panel->hand->SetWorldPosition(target);
  if (panel->mask) panel->mask->Owner().SetWorldPosition(target);
  const Image* image = btn->Face();
  if (applyShape && image) panel->SetMaskShape(*image);
  // The tap area takes the size of the button's face, even when the mask keeps its own shape.
  if (image && panel->clickBtn) panel->clickBtn->Owner().Sized(SizeOf(*image));
  // Both objects may be gone by the time of the tap or during the click, so the action holds
  // references that it can test, not raw pointers.
  Ref<AnimatedButton> relayed = *btn;
  const Ref<TutorialPanel> shown = *panel;
  panel->SetClickCallBack(
      [relayed, shown, callback = std::move(callback)] {
        if (relayed) relayed->onClick.Raise();
        // The click may have shown the guide's next overlay; only this one goes.
        if (TutorialPanel* self = shown) {
          // The record is cleared only while it still names this overlay; a newer one made by the
          // click stays registered.
          if (Current().tutorialPanel.Get() == self) Current().tutorialPanel = nullptr;
          self->Owner().Destroy();
        }
        Run(callback);
      },
      false);
  return panel;
}

TutorialPanel* TutorialPanel::EventTutorial(Vec2 worldPosition, Action callback) {
  TutorialPanel* panel = GetTutorPanel();
  if (!panel) return nullptr;
  if (panel->hand) panel->hand->SetWorldPosition(worldPosition);
  if (panel->mask) panel->mask->Owner().SetWorldPosition(worldPosition);
  // With false, the tap does not remove the overlay; that is left to the callback or a later Hide.
  panel->SetClickCallBack(std::move(callback), false);
  return panel;
}

void TutorialPanel::SetClickHand(Vec2 worldPosition) {
  if (hand) hand->SetWorldPosition(worldPosition);
  if (mask) mask->Owner().SetWorldPosition(worldPosition);
  isSetClickHand = true;
}

void TutorialPanel::SetMaskShape(const Image& image) {
  if (!mask) return;
  mask->sprite = image.sprite;
  mask->Owner().Sized(SizeOf(image));
}

void TutorialPanel::SetClickCallBack(AnimatedButton* button, Action action, bool) {
  if (button && clickBtn) {
    if (const Image* image = button->Face()) {
      clickBtn->Owner().Sized(SizeOf(*image));
    }
  }
  SetClickCallBack(std::move(action), false);
}

void TutorialPanel::SetClickCallBack(Action action, bool needDestroy) {
  if (!clickBtn) return;
  // Former actions are dropped, so a tap runs only the action set last.
  clickBtn->onClick.RemoveAll();
  clickBtn->onClick.Add(*this, [action = std::move(action), needDestroy] {
    Run(action);
    // Hide removes whichever overlay is current after the action, which may be one that the action
    // itself has just made. ButtonTutorial therefore passes false and removes its own.
    if (needDestroy) Hide();
  });
}

void TutorialPanel::SetMaskAlpha(float alpha) { GraphicUtil::SetAlpha(background, alpha); }

void TutorialPanel::Mirroring() {
  // A horizontal scale of -1 flips the picture; this sets the scale outright, so a second call
  // does not flip it back.
  if (hand) hand->scale = {-1, 1};
}

void TutorialPanel::TutorialShield() {
  // A second call while a shield stands adds nothing, so a single HideShield is enough however
  // often it was asked for.
  if (Current().tutorialShield) return;
  Node* shield = InstantiateAt(ShieldTemplate, Stage::Current().SceneRoot());
  if (!shield) return;
  if (Canvas* canvas = shield->Need<Canvas>()) {
    canvas->sortingLayer = SortingLayer::UI;
    canvas->sortingOrder = ShieldOrder;
  }
  Current().tutorialShield = shield;
}

void TutorialPanel::HideShield() {
  if (Node* shield = Current().tutorialShield) shield->Destroy();
  Current().tutorialShield = nullptr;
}

}  // namespace mirelune
