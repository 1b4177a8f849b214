// The tabs of the player's page in the hub: the player's own levels and the levels played.
#pragma once

#include "community/levels/online_game_manager.h"
#include "engine/scene/component.h"

namespace mirelune {

class AnimatedButton;
class BasePhotoList;

class UserInfoBar final : public Component {
 public:
  Wired<Node> loading{"loading"};
  Wired<Node> nullHint{"nullHint"};
  Wired<AnimatedButton> retry{"retry"};
  Wired<AnimatedButton> myLevelBtn{"myLevelBtn"};
  Wired<AnimatedButton> playedBtn{"playedBtn"};
  Wired<BasePhotoList> postsList{"postsList"};
  Wired<BasePhotoList> playedList{"playedList"};
  // The tab chosen last.
  ListType listType = ListType::Photo;
  // Whether the tabs look as when the player's own levels are chosen, as the template makes them.
  bool postsLook = true;

  void OnPostClick();
  void OnHistoryClick();
  void OnRetryClick();
  void InitPage(ListType type);
  // False when the tab is chosen already; otherwise chooses it and clears the shared views.
  bool StateIconReset(ListType type);
  void PostSelected();
  void HistorySelected();
  // The two tabs exchange their looks, each keeping its bottom edge.
  void ChangeBtnSprite();
  // The look of the list shown, exchanging the tabs' looks only when they show the other.
  void ShowTabLook(ListType type);

 protected:
  void OnStart() override;
};

}  // namespace mirelune
