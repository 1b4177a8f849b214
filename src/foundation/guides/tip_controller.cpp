/*
 * Builds a fresh node from the template for each tip and lets a tween sequence fade it and then
 * destroy it. A per-run slot holds the controller created last, and the static call goes through
 * it.
 */
#include "foundation/guides/tip_controller.h"

#include "engine/core/services.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace mirelune {
namespace {

struct TipSlot {
  Ref<TipController> instance;
};

}  // namespace

TipController* TipController::Instance() { return PerRun<TipSlot>().instance.Get(); }

void TipController::OnCreate() { PerRun<TipSlot>().instance = *this; }

void TipController::ShowTip(const std::string& message) {
  if (TipController* tips = Instance()) tips->Show(message);
}

void TipController::Show(const std::string& message) {
  // The old sequence stops before its node goes, so that it does not go on fading a destroyed tip.
  if (Sequence* running = tweener) running->Kill();
  if (Node* shown = tip) shown->Destroy();
  Node* made = InstantiateAt(tipTemplate, tipContainer ? *tipContainer : Owner());
  tip = made;
  if (!made) return;
  if (Text* text = made->NeedInChildren<Text>()) text->text = message;
  FadeGroup* group = made->NeedInChildren<FadeGroup>();
  if (!group) return;
  // Starting from transparent, a tip lives 0.2 + 1 + 0.5 = 1.7 seconds.
  group->alpha = 0;
  Sequence& show = NewSequence(*this);
  show.Append(DoFade(*group, 1, FadeInSeconds))
      .AppendInterval(StaySeconds)
      .Append(DoFade(*group, 0, FadeOutSeconds))
      .AppendCallback([made = Ref<Node>(*made)] {
        if (made) made->Destroy();
      });
  tweener = show;
}

}  // namespace mirelune
