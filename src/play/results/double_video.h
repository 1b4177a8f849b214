// The double video and the final offer as the result pages show them: the level-complete dialog
// and score mode's page hear the video alike, and each shows the offer once.
#pragma once

#include "catalog/rewards/reward_manager.h"
#include "catalog/rewards/user_strategy.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace mirelune {

class Component;

// Hears the video's messages for `owner`: `onLoaded`, `onRewarded` and `onClosed` run as a video
// is ready, is watched to its end and closes.
void HearDoubleVideo(Component& owner, Action onLoaded, Action onRewarded, Action onClosed);

// What a watched double video pays a result page: the gift's coins, or a run of the lucky spin
// whose prize is drawn as the reward arrives. The wallet owes it from that moment, so that no kill
// can lose it; the page hands it over once, as the video closes, or pays it when it goes first.
struct DoubleVideoGift {
  GiftType type = GiftType::Coin;
  SpinRewardItemValue prize;
};
DoubleVideoGift OweDoubleVideoGift(GiftType type);
// The coins fly in from `from`, or the spin opens and runs to its prize.
void GiveDoubleVideoGift(const DoubleVideoGift& gift, Vec2 from);
void PayDoubleVideoGift(const DoubleVideoGift& gift);

// Stops hearing every message of the video for `owner`.
void StopHearingDoubleVideo(const Component& owner);

// Shows the final offer when `wanted`, it is loaded and `shown` is not yet set; whether it did.
bool ShowFinalOfferOnce(bool& shown, bool wanted);

}  // namespace mirelune
