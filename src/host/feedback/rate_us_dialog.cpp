/*
 * Lights the stars up to the chosen one, makes them pop and enlarges the dialog at the first
 * choice. Show connects the buttons, and each star click runs through ChooseStars into
 * PlayStarAnim, which compares the new choice with the previous one. The ways out close the dialog
 * and record what the player did.
 */
#include "host/feedback/rate_us_dialog.h"

#include <fmt/core.h>

#include "engine/data/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "host/analytics/analytic_helper.h"
#include "host/analytics/event_names.h"
#include "host/analytics/remote_analytics.h"
#include "host/platform_utils.h"

namespace mirelune {

void RateUsDialog::Show() {
  Dialog<>::Show();
  constexpr void (RateUsDialog::*starHandlers[])() = {
      &RateUsDialog::OnStarClick1, &RateUsDialog::OnStarClick2, &RateUsDialog::OnStarClick3,
      &RateUsDialog::OnStarClick4, &RateUsDialog::OnStarClick5};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // The handlers stand in the order of the array: stars[0] chooses 1 and stars[4] chooses 5.
    if (AnimatedButton* star = stars[i]) star->onClick.Add(*this, starHandlers[i]);
  }
  if (AnimatedButton* button = submit) button->onClick.Add(*this, &RateUsDialog::OnSubmitClick);
  if (AnimatedButton* button = back) button->onClick.Add(*this, &RateUsDialog::OnBackClick);
  if (Text* text = rateText) text->text = Question;
}

void RateUsDialog::ChooseStars(int count) {
  number = count;
  PlayStarAnim();
  if (count == 5) {
    if (Node* panel = fivePanel) panel->SetActive(true);
    if (Node* panel = fourPanel) panel->SetActive(false);
  }
  // Updated only after the animation, which needs the old value to tell a rise from a fall.
  lastNumber = count;
}

void RateUsDialog::PlayStarAnim() {
  // Grow adds to the present sizes and positions, so a second run would enlarge the dialog again.
  if (!anim) {
    Grow();
    anim = true;
  }
  for (int i = 0; i < number; ++i) {
    // Going from 2 to 4 stars lights indices 0 to 3. Going from 4 to 2 leaves 0 and 1 as they are
    // and unlights 2 to 4.
    if (number >= lastNumber) {
      SetStar(i, true);
    } else {
      for (int unlit = number; unlit < static_cast<int>(stars.size()); ++unlit) {
        SetStar(unlit, false);
      }
    }
    if (AnimatedButton* star = stars[i]) {
      Node& node = star->Owner();
      // The star may still be enlarged by an earlier click; the new pop starts from normal size.
      node.scale = {1, 1};
      NewSequence(node)
          .Append(DoScale(node, StarPopScale, StarPopSeconds))
          .Append(DoScale(node, 1, StarPopSeconds))
          .SetRealtime();
    }
  }
  Log("{}   {}", number, lastNumber);
}

// The dialog makes room for the panel that the chosen stars bring.
void RateUsDialog::Grow() {
  Node* content = rectContent;
  Node* panelBg = rectPanelBg;
  // Without either node nothing moves at all, and the caller still marks the growth as done.
  if (!content || !panelBg) return;
  Sequence& grow = NewSequence(*this);
  grow.Append(DoSizeDelta(*content, content->sizeDelta + Vec2{0, GrowHeight}, GrowSeconds));
  grow.Append(DoSizeDelta(*panelBg, panelBg->sizeDelta + Vec2{0, GrowHeight}, GrowSeconds));
  for (auto [part, rise] : {std::pair{rectTop.Get(), TopRise},
                            {rectStars.Get(), TopRise},
                            {rectButtons.Get(), ButtonsRise}}) {
    if (part) grow.Join(DoAnchorPosY(*part, part->anchoredPosition.y + rise, GrowSeconds));
  }
  grow.SetRealtime();
}

void RateUsDialog::SetStar(int index, bool lit) {
  if (AnimatedButton* star = stars[index]) {
    if (Image* image = star->Owner().Need<Image>()) image->sprite = sprites[lit ? 1 : 0];
  }
}

void RateUsDialog::OnSubmitClick() {
  PlatformUtils::ContactUs();
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EVENT_RATE_US_SUBMIT);
}

void RateUsDialog::RateUsUnderFourStar() { OnSubmitClick(); }

void RateUsDialog::RateUsFiveStar() {
  PlatformUtils::RateUs();
  Close();
  // Both the store route and the contact route record the same submit event; this call is made on
  // the store route alone.
  RemoteAnalytics::LogRateUs();
  FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EVENT_RATE_US_SUBMIT);
}

void RateUsDialog::OnBackClick() {
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EVENT_RATE_US_NO_THXS);
}

void RateUsDialog::OnCloseClick() {
  FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EVENT_RATE_US_CLOSE);
  Close();
}

}  // namespace mirelune
