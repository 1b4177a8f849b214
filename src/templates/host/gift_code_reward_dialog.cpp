/*
 * Builds the gift code dialog in its waiting state: the box bobs, the tip says the code is being
 * checked, and the reward and collect button are out of sight. The parts are stored in the
 * GiftCodeRewardDialog. Raising the animator's "isOpen" flag switches the box from bobbing to its
 * opening burst.
 */
#include "host/links/gift_code_reward_dialog.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "templates/host/host_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 BoxRoom{400, 400};
constexpr Vec2 SlotSize{760, 150};
constexpr float WaitBob = 1.06f;
constexpr float WaitBobSeconds = 0.6f;
constexpr float BurstSeconds = 0.45f;
constexpr float BurstTurnSeconds = 8;

// While the host checks the code the box bobs; when it opens, light bursts from behind it.
void Animate(GiftBoxAnimator& animator, Node& box, Node& burst) {
  // One swing takes 0.6 seconds from scale 1 to 1.06 and the next comes back, so a full bob lasts
  // 1.2 seconds.
  DoScale(box, WaitBob, WaitBobSeconds)
      .SetLoops(Tween::Forever, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetRealtime();
  // The callback keeps references to both nodes, so they must outlive its last call; they are
  // children of the node that carries the animator.
  animator.onFlag = [&box, &burst](const std::string& flag, bool on) {
    if (flag != "isOpen" || !on) return;
    // The bob never ends by itself and would go on writing the same scale, so it has to go before
    // the pop. The reset is needed because it may stop anywhere between 1 and 1.06.
    Tweens::KillAll(box);
    box.scale = {1, 1};
    NewSequence(box)
        .Append(DoScale(box, 1.25f, 0.15f))
        .Append(DoScale(box, 0.95f, 0.15f))
        .Append(DoScale(box, 1, 0.15f))
        .SetRealtime();
    burst.SetActive(true);
    burst.scale = {0.2f, 0.2f};
    DoScale(burst, 1, BurstSeconds).SetEase(Ease::OutBack).SetRealtime();
    // A full turn every 8 seconds, or 45 degrees a second; linear easing keeps the speed even
    // where one loop meets the next.
    DoTurnBy(burst, -360, BurstTurnSeconds)
        .SetLoops(Tween::Forever)
        .SetEase(Ease::Linear)
        .SetRealtime();
  };
}

}  // namespace

Node& MakeGiftCodeRewardDialog(Node& parent) {
  Node& layer = kit::Layer(parent, "Dialog");
  Image& shade = kit::Shade(layer);
  const kit::Frame frame = kit::Panel(layer, "GIFT CODE");
  GiftCodeRewardDialog& dialog = layer.Add<GiftCodeRewardDialog>();
  dialog.background = &shade;
  dialog.panel = &frame.panel;
  dialog.titleText = frame.title;
  Node& sheet = frame.column;

  Node& room = sheet.AddChild("giftBoxAnimator").Sized(BoxRoom);
  Node& burst = kit::Picture(room, "burst", "Host/gift_burst").Owner().Hidden();
  Node& box = kit::Picture(room, "box", "Host/gift_box").Owner();
  GiftBoxAnimator& animator = room.Add<GiftBoxAnimator>();
  Animate(animator, box, burst);
  dialog.giftBoxAnimator = animator;

  // The tip and the reward share one place: the one fades out as the other fades in.
  Node& slot = sheet.AddChild("slot").Sized(SlotSize);
  dialog.tipText = kit::Paragraph(slot, "tipText", "Checking your gift code…",
                                  {kit::type::Body, kit::Ground::Paper, SlotSize.x});
  Node& reward = slot.AddChild("rewardContent").Fill();
  dialog.rewardContent = reward.Add<FadeGroup>();
  dialog.rewardContent->alpha = 0;
  Node& amount = kit::Row(reward, "amount");
  kit::Picture(amount, "coin", "Kit/coin", {110, 110});
  dialog.rewardText =
      kit::Label(amount, "rewardText", "0", {kit::type::Title, kit::Ground::Paper, 200});
  dialog.rewardText->color = kit::art::LabelEdge(kit::Gold);
  dialog.rewardText->alignment = anchor::Left;  // Beside the coin, however many digits.

  Node& buttons = kit::Row(sheet, "rewardButton");
  AnimatedButton& collect = kit::WideButton(buttons, "OnCollect", "COLLECT", kit::Green);
  collect.onClick.Add(dialog, [&dialog] { dialog.Close(); });
  // The field holds the whole row, so showing or hiding it takes the button inside along.
  dialog.rewardButton = buttons;
  buttons.Hidden();

  kit::CloseButton(sheet, "Close").onClick.Add(dialog, [&dialog] { dialog.Close(); });
  return layer;
}

}  // namespace mirelune
