// The named routes between scenes, and the little route state that the next scene reads. Every
// route changes the scene through the transition helper.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/net/photo_feed_model.h"

namespace mirelune {

class Component;
class PhotoGameLoader;

class SceneNavigator {
 public:
  // The scenes, by name.
  static constexpr const char* Home = "Home";
  static constexpr const char* Chapters = "Chapters";
  static constexpr const char* Levels = "Levels";
  static constexpr const char* Game = "Game";
  static constexpr const char* FlexibleGame = "FlexibleGame";
  static constexpr const char* NewModeGame = "NewModeGame";
  static constexpr const char* Challenge = "Challenge";
  static constexpr const char* PhotoEditor = "PhotoEditor";
  static constexpr const char* BattleMain = "BattleMain";
  static constexpr const char* PhotoBattle = "PhotoBattle";
  static constexpr const char* OnlineBattle = "OnlineBattle";

  // The route state of the run.
  static SceneNavigator& Current();

  int ChapterOrder = 0;
  bool ChapterUnlockedJustNow = false;
  std::vector<PhotoFeedModel> feedModels;
  PhotoFeedModel feedModel;
  std::vector<PhotoFeedModel> feedModelGroup;
  std::unique_ptr<PhotoGameLoader> loadingPhotoGame;
  // Set by a scene that holds work of the player's while it does: given the way out, it asks
  // the player first and takes it only when the player agrees. None runs the way out at once.
  std::function<void(Action leave)> askBeforeLeaving;

  SceneNavigator();
  ~SceneNavigator();

  static void GoHome();
  // Never marks a chapter as just unlocked while the player stands on chapter 1, level 1.
  static void GotoChapterList(bool newChapterUnlocked);
  static void GotoLevelList();
  static void GotoLevelList(int chapterOrder);
  // False, with the lives dialog open, when the player has no heart to play with.
  static bool GotoLevel(int chapter, int level);
  static bool GotoHiddenLevel();
  static void GotoChallenge();
  static void GotoPhotoEditor();
  static void GotoBattleMain();

  // The community levels are loaded already.
  static void GotoPhotoBattle();
  static void GotoPhotoBattle(const std::string& levelId, Component& caller, Action onCompleted,
                              Action onError);
  static void GotoPhotoBattle(std::vector<PhotoFeedModel> models, const PhotoFeedModel& model,
                              Component& caller, Action onCompleted, Action onError);
  // The record after `feedModel` in the stored list; "BattleMain" when there is no list.
  static void GotoPhotoBattle(Component& caller, Action onCompleted, Action onError);
  // A run of `count` distinct records, the given one first, the rest drawn at random. A list
  // with fewer distinct records starts the run with those there are.
  static void GotoOnlineBattle(std::vector<PhotoFeedModel> models, const PhotoFeedModel& model,
                               int count, Component& caller, Action onCompleted, Action onError);
  static void GotoOnlineBattle(const std::vector<std::string>& levelIds, int count,
                               Component& caller, Action onCompleted, Action onError);

  static void RetryScene();
  // Leaves the scene by `leave` for something the player did not start in it, such as a shared
  // level's link, once the scene's own question has been answered.
  static void LeaveFor(Action leave);

 private:
  static void Change(const std::string& scene, bool forLevel = false);
  // None, logged, when no community side is plugged in.
  static PhotoGameLoader* Loader();
};

}  // namespace mirelune
