#include "community/hub/photo_feed_cell.h"

#include <fmt/format.h>

#include <algorithm>

#include "community/feeds/shown_name.h"
#include "community/feeds/user_fav.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_image.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

std::string Counted(const char* format, long long count) {
  return fmt::format(fmt::runtime(format), count);
}

}  // namespace

void PhotoFeedCell::SetFeedModel(const PhotoFeedModel& model) {
  if (shown && model == feedModel) return;
  shown = true;
  feedModel = model;
  // A name from the server stays on its line: a break in it would lie over the counts below.
  if (authorText) authorText->text = NameOnOneLine(model.AuthorName);
  const bool liked = UserFav::Instance().IsLike(model.LevelID);
  // A page kept from before the player's like may not count it yet; a liked level has one.
  const int likes = liked ? std::max(model.LikeCount, 1) : model.LikeCount;
  if (likeText) likeText->text = Counted(LikesFormat, likes);
  if (playersText) playersText->text = Counted(PlayersFormat, model.PlayCount);
  ShowHeart(liked);
  if (previewImage) previewImage->SetWebSprite(model.PreviewImage1URL);
  if (avatarImage) avatarImage->SetWebSprite(model.AvatarImageURL);
}

void PhotoFeedCell::SetIsHot(bool isHot) {
  if (hotTag) hotTag->SetActive(isHot);
}

void PhotoFeedCell::SetCellClickListener(std::function<void(const PhotoFeedModel&)> onCellClicked) {
  onClickAction = std::move(onCellClicked);
}

void PhotoFeedCell::OnClick() {
  if (auto action = onClickAction) action(feedModel);
}

void PhotoFeedCell::OnShareClick() { PlatformUtils::ShareLevel(feedModel.LevelID); }

void PhotoFeedCell::OnLikeClick() {
  Liking();
  if (likeText)
    likeText->text = Counted(LikesFormat, static_cast<long long>(feedModel.LikeCount) + 1);
}

void PhotoFeedCell::Liking() {
  ShowHeart(true);
  UserFav::Instance().SaveLikesAndUpload(feedModel.LevelID, Owner());
}

// The button puts back the face it keeps after each press, so it is given the heart too.
void PhotoFeedCell::ShowHeart(bool liked) {
  const Sprite& heart = liked ? likeSprite : unlikeSprite;
  if (likeImage) likeImage->sprite = heart;
  if (likeBtn) {
    likeBtn->commonSprite = heart;
    likeBtn->interactable = !liked;
  }
}

void PhotoFeedCell::HightLightLike() {
  if (likeText) likeText->color = {1, 0, 0, 1};
}

void PhotoFeedCellContainer::SetElement(PhotoFeedCell* cell) {
  PhotoFeedCell* previous = element;
  if (previous == cell) return;
  // The old cell waits hidden until the pool gives it to another slot.
  if (previous) previous->Owner().SetActive(false);
  element = cell;
  if (cell) {
    cell->Owner().SetParent(Owner(), false);
    cell->Owner().SetActive(true);
  }
  // An empty slot costs nothing to draw or lay out.
  Owner().SetActive(cell != nullptr);
}

}  // namespace mirelune
