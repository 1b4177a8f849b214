/*
 * Turns named routes into calls of the transition helper, leaving what the next scene reads in the
 * one SceneNavigator of the run. Plain routes go straight to Change. Routes that must load
 * community levels ask Loader first and hand it a completion built by ThenChange, so the scene
 * changes only when the loader runs that completion; with no loader they run onError and stay.
 * Route state is written before the change is asked for. GotoLevel can refuse to leave, and
 * LeaveFor lets the open scene hold back the way out.
 */
#include "foundation/scenes/scene_navigator.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/scene/scenes.h"
#include "foundation/ports.h"
#include "foundation/scenes/transition_helper.h"

namespace mirelune {
namespace {

// Runs the caller's completion and then changes the scene.
Action ThenChange(Action onCompleted, std::string scene) {
  // The helper is looked up when the completion runs rather than when the load starts, so no
  // pointer is held across the wait. Without a helper the caller's completion still runs and the
  // scene stays.
  return [onCompleted = std::move(onCompleted), scene = std::move(scene)] {
    Run(onCompleted);
    if (TransitionHelper* helper = TransitionHelper::Instance()) helper->DoTransition(scene);
  };
}

}  // namespace

// Defined here because the header only forward declares PhotoGameLoader, and the unique_ptr member
// needs the complete type to destroy it.
SceneNavigator::SceneNavigator() = default;
SceneNavigator::~SceneNavigator() = default;

SceneNavigator& SceneNavigator::Current() { return PerRun<SceneNavigator>(); }

void SceneNavigator::Change(const std::string& scene, bool forLevel) {
  TransitionHelper* helper = TransitionHelper::Instance();
  if (!helper) {
    Log("No scene change can run before the persistent objects exist: \"{}\"", scene);
    return;
  }
  if (forLevel) {
    helper->DoTransitionForLevel(scene);
  } else {
    helper->DoTransition(scene);
  }
}

PhotoGameLoader* SceneNavigator::Loader() {
  SceneNavigator& state = Current();
  // The loader is made on first use and kept for the run. While there is none, each call tries the
  // port again, so a community side plugged in later is still found.
  if (!state.loadingPhotoGame) {
    if (CommunityPort* community = Plugged<CommunityPort>()) {
      state.loadingPhotoGame = community->MakeLoader();
    }
  }
  if (!state.loadingPhotoGame) Log("Community levels cannot be loaded in this build");
  return state.loadingPhotoGame.get();
}

void SceneNavigator::GoHome() { Change(Home); }

void SceneNavigator::GotoChapterList(bool newChapterUnlocked) {
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  // A missing catalogue counts as the first level, so the unlock mark stays off without one.
  const bool onFirstLevel =
      !catalogue || (catalogue->CurrentChapter() == 1 && catalogue->CurrentLevel() == 1);
  Current().ChapterUnlockedJustNow = newChapterUnlocked && !onFirstLevel;
  Change(Chapters);
}

void SceneNavigator::GotoLevelList() {
  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  GotoLevelList(catalogue ? catalogue->CurrentChapter() : 1);
}

void SceneNavigator::GotoLevelList(int chapterOrder) {
  Current().ChapterOrder = chapterOrder;
  Change(Levels);
}

bool SceneNavigator::GotoLevel(int chapter, int level) {
  const ConfigPort* config = Plugged<ConfigPort>();
  const bool scoreMode = config && config->ShouldScoreMode();
  if (!scoreMode) {
    if (WalletPort* wallet = Plugged<WalletPort>();
        wallet && wallet->Hearts() <= 0 && !wallet->IsHeartsInfinite()) {
      // Score mode costs no heart, so this check is skipped there. The refusal comes before the
      // current level is set, which leaves the catalogue as it was.
      wallet->ShowEnergyDialog();
      return false;
    }
  }
  if (LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>()) {
    // Must come before the change: the level overlay reads the current chapter and level from the
    // catalogue to show its titles.
    catalogue->SetCurrentLevel(chapter, level);
  }
  // Level 1 of any chapter opens behind the plain overlay, the later ones behind the level overlay
  // that shows the title.
  Change(scoreMode ? FlexibleGame : Game, level != 1);
  return true;
}

bool SceneNavigator::GotoHiddenLevel() {
  Change(NewModeGame);
  return true;
}

void SceneNavigator::GotoChallenge() { Change(Challenge); }
void SceneNavigator::GotoPhotoEditor() { Change(PhotoEditor); }
void SceneNavigator::GotoBattleMain() { Change(BattleMain); }
void SceneNavigator::LeaveFor(Action leave) {
  // Works on a copy of the question, so a scene that clears or replaces askBeforeLeaving while it
  // runs does not destroy the function being called.
  if (const auto ask = Current().askBeforeLeaving) {
    ask(std::move(leave));
    return;
  }
  Run(leave);
}

void SceneNavigator::GotoPhotoBattle() { Change(PhotoBattle); }

void SceneNavigator::GotoPhotoBattle(const std::string& levelId, Component& caller,
                                     Action onCompleted, Action onError) {
  PhotoGameLoader* loader = Loader();
  if (!loader) {
    Run(onError);
    return;
  }
  loader->LoadEnter(levelId, caller, ThenChange(std::move(onCompleted), PhotoBattle),
                    std::move(onError));
}

void SceneNavigator::GotoPhotoBattle(std::vector<PhotoFeedModel> models,
                                     const PhotoFeedModel& model, Component& caller,
                                     Action onCompleted, Action onError) {
  SceneNavigator& state = Current();
  state.feedModels = std::move(models);
  state.feedModel = model;
  GotoPhotoBattle(state.feedModel.LevelID, caller, std::move(onCompleted), std::move(onError));
}

void SceneNavigator::GotoPhotoBattle(Component& caller, Action onCompleted, Action onError) {
  SceneNavigator& state = Current();
  // With no stored list this is a plain change to BattleMain, and neither onCompleted nor onError
  // runs.
  if (state.feedModels.empty()) {
    GotoBattleMain();
    return;
  }
  PhotoGameLoader* loader = Loader();
  if (!loader) {
    Run(onError);
    return;
  }
  loader->LoadEnter(state.feedModels, state.feedModel, caller,
                    ThenChange(std::move(onCompleted), PhotoBattle), std::move(onError));
}

void SceneNavigator::GotoOnlineBattle(std::vector<PhotoFeedModel> models,
                                      const PhotoFeedModel& model, int count, Component& caller,
                                      Action onCompleted, Action onError) {
  SceneNavigator& state = Current();
  state.feedModels = std::move(models);
  // The given record opens the group whether or not the list holds it, so the group is never
  // empty.
  state.feedModelGroup = {model};
  const auto inGroup = [&state](const PhotoFeedModel& record) {
    return std::ranges::find(state.feedModelGroup, record) != state.feedModelGroup.end();
  };
  // The draw can only reach the distinct records that the list holds.
  std::vector<PhotoFeedModel> distinct = state.feedModelGroup;
  for (const PhotoFeedModel& record : state.feedModels) {
    if (std::ranges::find(distinct, record) == distinct.end()) distinct.push_back(record);
  }
  // Caps the draw so that the loop below can end. With the list A, B, B, the given record A and a
  // count of 5, the distinct records are A and B, so 2 are wanted. A count of 0 or less becomes 1.
  // An empty list also gives 1, which the group already has, so nothing is drawn from it.
  const std::size_t wanted = std::min<std::size_t>(std::max(count, 1), distinct.size());
  while (state.feedModelGroup.size() < wanted) {
    const PhotoFeedModel& drawn =
        state.feedModels[Rng().Range(0, static_cast<int>(state.feedModels.size()))];
    // A record drawn twice is dropped and the loop draws again; the random order of the run comes
    // from here.
    if (!inGroup(drawn)) state.feedModelGroup.push_back(drawn);
  }
  std::vector<std::string> levelIds;
  for (const PhotoFeedModel& record : state.feedModelGroup) levelIds.push_back(record.LevelID);
  // Passes the number of records really gathered, which can be lower than the count asked for.
  GotoOnlineBattle(levelIds, static_cast<int>(levelIds.size()), caller, std::move(onCompleted),
                   std::move(onError));
}

void SceneNavigator::GotoOnlineBattle(const std::vector<std::string>& levelIds, int count,
                                      Component& caller, Action onCompleted, Action onError) {
  PhotoGameLoader* loader = Loader();
  if (!loader) {
    Run(onError);
    return;
  }
  loader->LoadListEnter(levelIds, count, caller, ThenChange(std::move(onCompleted), OnlineBattle),
                        std::move(onError));
}

// Goes by the plain overlay even when the active scene is a level, and skips the heart check of
// GotoLevel.
void SceneNavigator::RetryScene() { Change(Scenes::Current().ActiveName()); }

}  // namespace mirelune
