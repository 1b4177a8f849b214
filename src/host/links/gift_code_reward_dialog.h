// The gift box that waits for the host's check of a gift code and, for a good code, opens to
// show the coins, which it grants as it closes.
#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

// Plays the box's animation for a flag; the template says what each flag looks like.
class GiftBoxAnimator final : public Component {
 public:
  std::function<void(const std::string& flag, bool on)> onFlag;

  void SetBool(const std::string& flag, bool on) {
    if (onFlag) onFlag(flag, on);
  }
};

class GiftCodeRewardDialog final : public Dialog<> {
 public:
  static constexpr float RevealSeconds = 0.5f;

  Wired<Text> titleText{"titleText"}, rewardText{"rewardText"}, tipText{"tipText"};
  Wired<FadeGroup> rewardContent{"rewardContent"};
  Wired<Node> rewardButton{"rewardButton"};
  Wired<GiftBoxAnimator> giftBoxAnimator{"giftBoxAnimator"};
  bool IsAvailable = false;
  int reward = 0;

  void OpenBox(int reward);
  // Grants the coins once, however often it is asked to close. The base form with a completion
  // is hidden, so that no way out skips the coins.
  void Close() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// Credits coins through the wallet's fly-in, from `worldFrom`.
void GrantGiftCoins(int coins, Vec2 worldFrom);

}  // namespace mirelune
