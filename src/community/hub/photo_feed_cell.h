// One level of a feed in the hub: its preview, its author's avatar and name, its like and play
// counts, a like button and a share button. Cells are reused as the grid scrolls.
#pragma once

#include <functional>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/net/photo_feed_model.h"

namespace mirelune {

class AnimatedButton;
class Image;
class Node;
class Text;
class WebRawImage;

class PhotoFeedCell final : public Component {
 public:
  static constexpr const char* LikesFormat = "{0} LIKES";
  static constexpr const char* PlayersFormat = "{0} PLAYERS";

  Wired<WebRawImage> previewImage{"previewImage"};
  Wired<WebRawImage> avatarImage{"avatarImage"};
  Wired<Text> authorText{"authorText"};
  Wired<Text> likeText{"likeText"};
  Wired<Text> playersText{"playersText"};
  Wired<Node> hotTag{"hotTag"};
  Wired<Image> likeImage{"likeImage"};       // On the like button's node.
  Wired<AnimatedButton> likeBtn{"likeBtn"};  // The parent of the like image.
  Sprite likeSprite;
  Sprite unlikeSprite;
  PhotoFeedModel feedModel;
  std::function<void(const PhotoFeedModel&)> onClickAction;

  void SetFeedModel(const PhotoFeedModel& model);
  void SetIsHot(bool isHot);
  void SetCellClickListener(std::function<void(const PhotoFeedModel&)> onCellClicked);
  void OnClick();
  void OnShareClick();
  void OnLikeClick();
  void Liking();
  void HightLightLike();

 private:
  void ShowHeart(bool liked);

  bool shown = false;  // Whether a model has been given.
};

// The slot of one entry in the grid, which holds a cell while the entry is in view.
class PhotoFeedCellContainer final : public Component {
 public:
  PhotoFeedCell* Element() const { return element; }
  void SetElement(PhotoFeedCell* cell);

 private:
  Ref<PhotoFeedCell> element;
};

}  // namespace mirelune
