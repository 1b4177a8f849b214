/*
 * Switches the player's page between two lists that share one loading view, one hint and one retry
 * button. A tap goes through StateIconReset, which ignores the tab already chosen, and then
 * through a select method that activates one list, deactivates the other and calls CheckLoad.
 * InitPage reaches the same select methods without the reset. The postsLook flag records which
 * look the tabs wear, so selecting twice does not swap them twice.
 */
#include "community/hub/user_info_bar.h"

#include <utility>

#include "community/hub/base_photo_list.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

void UserInfoBar::OnStart() {
  if (myLevelBtn) myLevelBtn->onClick.Add(*this, &UserInfoBar::OnPostClick);
  if (playedBtn) playedBtn->onClick.Add(*this, &UserInfoBar::OnHistoryClick);
  if (retry) retry->onClick.Add(*this, &UserInfoBar::OnRetryClick);
}

void UserInfoBar::OnPostClick() {
  if (StateIconReset(ListType::Post)) PostSelected();
}

void UserInfoBar::OnHistoryClick() {
  if (StateIconReset(ListType::PlayedHistory)) HistorySelected();
}

bool UserInfoBar::StateIconReset(ListType type) {
  // The type starts as Photo, which neither tab uses, so the first tap on either one passes.
  if (type == listType) return false;
  listType = type;
  // Hidden before the newly chosen list runs CheckLoad, so what the other list left showing does
  // not stay over it.
  if (loading) loading->SetActive(false);
  if (retry) retry->Owner().SetActive(false);
  if (nullHint) nullHint->SetActive(false);
  return true;
}

void UserInfoBar::PostSelected() {
  if (postsList) postsList->Owner().SetActive(true);
  if (playedList) playedList->Owner().SetActive(false);
  if (postsList) postsList->CheckLoad();
  ShowTabLook(ListType::Post);
}

void UserInfoBar::HistorySelected() {
  if (playedList) playedList->Owner().SetActive(true);
  if (postsList) postsList->Owner().SetActive(false);
  if (playedList) playedList->CheckLoad();
  ShowTabLook(ListType::PlayedHistory);
}

void UserInfoBar::ShowTabLook(ListType type) {
  // A plain exchange at every selection would leave the looks the wrong way round once the page
  // has been opened on the played list.
  if ((type == ListType::Post) != postsLook) ChangeBtnSprite();
}

void UserInfoBar::ChangeBtnSprite() {
  // Leaves before postsLook flips, so the flag still matches the tabs when nothing was swapped.
  if (!myLevelBtn || !playedBtn) return;
  postsLook = !postsLook;
  Node& mine = myLevelBtn->Owner();
  Node& played = playedBtn->Owner();
  if (myLevelBtn->btnImg && playedBtn->btnImg) {
    std::swap(myLevelBtn->btnImg->sprite, playedBtn->btnImg->sprite);
    // The button puts its commonSprite back after a press, so swapping the image alone would bring
    // the old look back.
    std::swap(myLevelBtn->commonSprite, playedBtn->commonSprite);
  }
  // Taken before the sizes are swapped. With heights 100 and 80, d is 20: mine shrinks to 80 and
  // its centre drops by 10, so its bottom edge stays 50 below the old centre, while played grows
  // and rises by 10.
  const float d = mine.Height() - played.Height();
  std::swap(mine.sizeDelta, played.sizeDelta);
  mine.anchoredPosition.y -= d / 2;
  played.anchoredPosition.y += d / 2;
}

void UserInfoBar::OnRetryClick() {
  if (listType == ListType::PlayedHistory && playedList) playedList->RefreshData();
  if (listType == ListType::Post && postsList) postsList->RefreshData();
}

void UserInfoBar::InitPage(ListType type) {
  // The page opens on this tab, so a tap on it chooses nothing new.
  if (type == ListType::Post || type == ListType::PlayedHistory) listType = type;
  if (type == ListType::PlayedHistory) HistorySelected();
  if (type == ListType::Post) PostSelected();
}

}  // namespace mirelune
