/*
 * Books a gift's coins as owed by the wallet while the box shows them, and settles them when the
 * dialog ends. OpenBox enters the debt; Close lets the coins fly in, or OnDestroy pays them if no
 * Close came before. Both swap reward for 0, so the first to run settles the debt and the other
 * finds nothing. GrantGiftCoins serves gifts that have no box.
 */
#include "host/links/gift_code_reward_dialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/tween/tweens.h"
#include "host/ports.h"

namespace mirelune {

void GrantGiftCoins(int coins, Vec2 worldFrom) {
  if (CoinPort* wallet = Plugged<CoinPort>()) {
    wallet->AddCoins(coins, worldFrom, true);
  } else {
    Log("No wallet takes the {} coins of a gift code.", coins);
  }
}

void GiftCodeRewardDialog::OnCreate() {
  Dialog<>::OnCreate();
  IsAvailable = true;
}

// The coins are the player's once the box shows them.
void GiftCodeRewardDialog::OpenBox(int coins) {
  // Owes only the difference, so it must run before reward is overwritten: 50 after 30 adds 20,
  // and the same sum again adds 0.
  if (CoinPort* wallet = Plugged<CoinPort>()) wallet->OweCoins(std::max(coins, 0) - reward);
  reward = std::max(coins, 0);
  if (GiftBoxAnimator* animator = giftBoxAnimator) animator->SetBool("isOpen", true);
  if (Text* title = titleText) title->text = "REWARD";
  if (Text* amount = rewardText) amount->text = std::to_string(coins);
  if (FadeGroup* content = rewardContent) {
    content->alpha = 0;
    DoFade(*content, 1, RevealSeconds).SetRealtime();
  }
  if (Text* tip = tipText) DoFade(*tip, 0, RevealSeconds).SetRealtime();
  if (Node* button = rewardButton) button->SetActive(true);
}

void GiftCodeRewardDialog::Close() {
  // Cleared first, so that an answer arriving from here on goes around this box, whose coins are
  // being settled.
  IsAvailable = false;
  if (const int coins = std::exchange(reward, 0); coins > 0) {
    if (CoinPort* wallet = Plugged<CoinPort>()) wallet->FlyOwedCoins(coins, {0, 0});
  }
  Dialog<>::Close();
}

// Gone with its scene, or with the app, while it showed the coins: they are paid at once.
void GiftCodeRewardDialog::OnDestroy() {
  if (const int coins = std::exchange(reward, 0); coins > 0) {
    if (CoinPort* wallet = Plugged<CoinPort>()) wallet->PayOwedCoins(coins);
  }
}

}  // namespace mirelune
