/*
 * Sends the game from scene to scene through SceneNavigator and TransitionHelper and watches the
 * overlay, the active scene and the game-start event. The Transitions fixture registers bare scene
 * and overlay templates, plugs in a level catalogue and a community port, begins the start-up, and
 * listens for start events only once that has settled. Tests then advance time in portions to look
 * at a change while it fades, loads and uncovers the new scene. ScreenFit is separate: it runs one
 * check of canvas matching and camera size for several screen shapes.
 */
#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/ports.h"
#include "foundation/scenes/base_controller.h"
#include "foundation/scenes/dont_destroy_loader.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/screen_helper.h"
#include "foundation/scenes/transition_helper.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Gives the same chapter title whatever is asked and echoes the level number back. Tests change
// missionType to choose between a level with a mission and one without.
class StoryCatalogue final : public LevelCataloguePort {
 public:
  int chapter = 1, level = 1, missionType = 0;
  int CurrentChapter() const override { return chapter; }
  int CurrentLevel() const override { return level; }
  void SetCurrentLevel(int c, int l) override { chapter = c, level = l; }
  int GetDisplayLevel() const override { return level; }
  std::optional<std::string> ChapterTitle(int) const override { return "The Lantern Festival"; }
  std::optional<LevelTitle> FindLevelTitle(int, int l) const override {
    return LevelTitle{"The Lantern Festival", l, missionType};
  }
  Sprite MissionIcon(int type) const override {
    // The bitmap is as wide as the mission type, so a test can tell from the width which icon was
    // picked.
    Sprite icon(Bitmap::Blank(type, 8));
    return icon;
  }
};

// Stores the requested ids and the completion callback instead of loading anything. The test calls
// finish itself and so decides when loading ends.
class RecordingLoader final : public PhotoGameLoader {
 public:
  std::vector<std::string> ids;
  int count = 0;
  Action finish;
  void LoadEnter(const std::string& id, Component&, Action onCompleted, Action) override {
    ids = {id};
    finish = onCompleted;
  }
  void LoadEnter(const std::vector<PhotoFeedModel>&, PhotoFeedModel&, Component&, Action,
                 Action) override {}
  void LoadListEnter(const std::vector<std::string>& levelIds, int n, Component&,
                     Action onCompleted, Action) override {
    ids = levelIds, count = n, finish = onCompleted;
  }
};

class Community final : public CommunityPort {
 public:
  // Borrowed pointer to the loader handed out last. The caller of MakeLoader owns the object, so
  // this is valid only while that owner keeps it.
  RecordingLoader* made = nullptr;
  std::unique_ptr<PhotoGameLoader> MakeLoader() override {
    auto loader = std::make_unique<RecordingLoader>();
    made = loader.get();
    return loader;
  }
};

// Common base of both overlay templates: a canvas on the overlay layer with a cover that fills it
// and takes hits, so that input lands there and not on the scene beneath.
Node& OverlayBase(Node& parent, const char* name) {
  Node& root = parent.AddChild(name);
  root.Add<Canvas>().sortingLayer = SortingLayer::Overlay;
  root.AddChild("cover").Fill().Add<Image>().takesHits = true;
  return root;
}

class Transitions : public EngineTest {
 protected:
  Transitions() {
    // Templates and ports are set up before StartUp::Begin, so that the start-up finds the Home
    // scene and the catalogue.
    Templates& templates = Templates::Current();
    for (const char* scene : {"Home", "Chapters", "Game", "BattleMain", "PhotoBattle"}) {
      // Capturing the pointer by value is enough: it refers to a string literal, which outlives
      // both the loop and the constructor.
      templates.Add(std::string("Scenes/") + scene,
                    [scene](Node& parent) -> Node& { return parent.AddChild(scene); });
    }
    templates.Add("Prefabs/Transitions/PageTransition", [](Node& parent) -> Node& {
      Node& root = OverlayBase(parent, "PageTransition");
      root.Add<BaseTransition>().fadeGroup = root.Add<FadeGroup>();
      return root;
    });
    templates.Add("Prefabs/Transitions/LevelTransition", [](Node& parent) -> Node& {
      Node& root = OverlayBase(parent, "LevelTransition");
      auto& overlay = root.Add<LevelTransition>();
      overlay.fadeGroup = root.Add<FadeGroup>();
      overlay.title = root.AddChild("title").Sized({800, 90}).Add<Text>("", 60);
      overlay.subTitle = root.AddChild("subTitle").Sized({800, 60}).Add<Text>("", 40);
      Node& group = root.AddChild("missionGroup").Sized({600, 100});
      overlay.missionGroup = group;
      overlay.missionIcon = group.AddChild("missionIcon").Add<Image>();
      overlay.missionTitle = group.AddChild("missionTitle").Sized({400, 60}).Add<Text>("", 40);
      Node& bar = root.AddChild("progressBar").Sized({600, 30});
      bar.Add<FadeGroup>();
      overlay.progressBar = bar;
      overlay.progress = bar.AddChild("progress").Sized({100, 30});
      return root;
    });
    Plug<LevelCataloguePort>(catalogue);
    Plug<CommunityPort>(community);
    StartUp::Begin();
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): read after the start-up above
    overlayAtStart = OverlayShown();
    Wait(1);
    // Added after the opening second, so whatever the start-up raises is not counted and a single
    // change leaves one entry. Real time is recorded because a test sets the game's time scale to
    // 0.
    GameEvents::Current().GameStartEvent.Add(
        *canvasOwner, [this] { starts.push_back(Time::Now(TimeKind::Real)); });
  }

  bool OverlayShown() const { return TransitionHelper::IsTransitionAnimating(); }
  // Call this only while an overlay is up, since the node that is looked up by name is
  // dereferenced directly.
  FadeGroup& OverlayFade() const {
    return *Stage::Current().Root().FindBelow(TransitionHelper::OverlayName)->Get<FadeGroup>();
  }
  const std::string& Scene() const { return Scenes::Current().ActiveName(); }

  std::shared_ptr<StoryCatalogue> catalogue = std::make_shared<StoryCatalogue>();
  std::shared_ptr<Community> community = std::make_shared<Community>();
  // Lives under the persistent node so that the subscription survives the scene changes it has to
  // observe.
  Ref<Node> canvasOwner = Stage::Current().Persistent().AddChild("Listener");
  std::vector<double> starts;
  // Begins as true, so the test of the opening passes only if the constructor has really read
  // false.
  bool overlayAtStart = true;
};

TEST_F(Transitions, TheRunOpensOnTheHomeScreenWithoutAnOverlay) {
  EXPECT_EQ(Scene(), "Home");
  EXPECT_FALSE(overlayAtStart);
}

TEST_F(Transitions, FadeInRealTimeThenChangeAndTellTheSceneAsTheOverlayLeaves) {
  // A paused game must not stall the change: the fade runs on real time, and routing puts the
  // scale back to 1.
  Time::SetScale(0);
  const double routedAt = Time::Now(TimeKind::Real);
  SceneNavigator::GotoChapterList(true);
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(OverlayShown());
  Wait(0.15);
  // Halfway through the 0.3 s fade a quadratic ease-out has reached 1 - 0.5 * 0.5 = 0.75; a linear
  // fade would be at 0.5. The old scene is still active at this point.
  EXPECT_NEAR(OverlayFade().alpha, 0.75f, 0.05f);  // Eased out.
  EXPECT_EQ(Scene(), "Home");

  Wait(0.25);
  EXPECT_EQ(Scene(), "Chapters");
  ASSERT_EQ(starts.size(), 1u);
  // The event may not come before the fade has ended. The small margin absorbs floating-point
  // error in the difference of two clock readings.
  EXPECT_GE(starts[0] - routedAt, 0.3 - 1e-6);
  EXPECT_FALSE(SceneNavigator::Current().ChapterUnlockedJustNow);  // Still on chapter 1, level 1.
  Wait(0.4);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Transitions, AnUnknownSceneLeavesTheGameWhereItWas) {
  // An unknown name is turned down before any overlay appears. The second that follows shows that
  // no late change or start event comes either.
  TransitionHelper::Instance()->DoTransition("Nowhere");
  EXPECT_FALSE(OverlayShown());
  Wait(1);
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(starts.empty());
}

TEST_F(Transitions, TheFirstLevelOfAChapterFadesAndTheOthersAreTitled) {
  // Level 1 of a chapter gets the plain overlay, so the node found below carries no
  // LevelTransition component.
  ASSERT_TRUE(SceneNavigator::GotoLevel(3, 1));
  EXPECT_EQ(
      Stage::Current().Root().FindBelow(TransitionHelper::OverlayName)->Get<LevelTransition>(),
      nullptr);
  Wait(1);
  EXPECT_EQ(Scene(), "Game");

  catalogue->missionType = 5;
  ASSERT_TRUE(SceneNavigator::GotoLevel(3, 2));
  Step();
  auto* overlay =
      Stage::Current().Root().FindBelow(TransitionHelper::OverlayName)->Get<LevelTransition>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->title->text, "The Lantern Festival");
  EXPECT_EQ(overlay->subTitle->text, "Level 2");
  EXPECT_EQ(overlay->missionTitle->text, "Gray");
  EXPECT_EQ(overlay->missionIcon->Owner().Width(), 5);  // The fifth icon.
  EXPECT_TRUE(overlay->missionGroup->IsActive());

  // Loaded after the 0.3 s fade; the titles leave 1.2 s later, and then the overlay fades.
  Wait(0.4);
  ASSERT_EQ(starts.size(), 1u);  // The plain change's.
  // Now just over 1.4 s into the change, still short of 0.3 + 1.2 = 1.5 s, so the count stays at
  // 1. The next 0.2 s crosses that point and brings the second event.
  Wait(1.0);
  EXPECT_EQ(starts.size(), 1u);
  Wait(0.2);
  EXPECT_EQ(starts.size(), 2u);
  Wait(0.4);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(Transitions, APlainLevelShowsNoMission) {
  // The catalogue's missionType is still 0 here, which keeps the mission group hidden although the
  // level is titled.
  SceneNavigator::GotoLevel(1, 4);
  Step();
  auto* overlay =
      Stage::Current().Root().FindBelow(TransitionHelper::OverlayName)->Get<LevelTransition>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->missionGroup->IsActive());
}

TEST_F(Transitions, CommunityRoutesLoadFirstAndEndWithTheRecordsThereAre) {
  // The transition component serves only as some Component to pass as the caller. Its node is
  // persistent, so it outlasts the scene changes.
  Component& caller = Stage::Current().Persistent().AddChild("Hub").Add<BaseTransition>();
  SceneNavigator::GotoPhotoBattle(caller, nullptr, nullptr);
  Wait(1);
  EXPECT_EQ(Scene(), "BattleMain");  // No list to go on with.

  const PhotoFeedModel a{.LevelID = "a"}, b{.LevelID = "b"};
  // The repeated records collapse to a and b, and the requested 3 is cut to the 2 that are left.
  SceneNavigator::GotoOnlineBattle({a, b, a, b}, a, 3, caller, nullptr, nullptr);
  ASSERT_NE(community->made, nullptr);
  EXPECT_EQ(community->made->ids, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(community->made->count, 2);

  // Routing alone does not leave BattleMain. The scene changes only after the loader's completion
  // callback, which the test invokes by hand.
  SceneNavigator::GotoPhotoBattle("c", caller, nullptr, nullptr);
  EXPECT_EQ(Scene(), "BattleMain");
  community->made->finish();
  Wait(1);
  EXPECT_EQ(Scene(), "PhotoBattle");
}

// One screen in pixels, followed by the pad verdict, canvas matching and camera size expected for
// it.
struct Shape {
  Vec2 pixels;
  bool pad;
  Canvas::Match match;
  float cameraSize;
};

class ScreenFit : public EngineTest, public testing::WithParamInterface<Shape> {
 protected:
  // The size goes to the base constructor, so the engine has this screen before the test builds
  // its scene. GetParam can already be used while the fixture is constructed.
  ScreenFit() : EngineTest(GetParam().pixels) {}
};

TEST_P(ScreenFit, PhonesMatchTheWidthAndPadsTheHeight) {
  Node& scene = Stage::Current().SceneRoot().AddChild("Canvas");
  Canvas& fitted = scene.Add<Canvas>();
  scene.AddChild("Controller").Add<BaseController>();
  scene.AddChild("Camera").Add<ResizeCamera>();
  Step();
  EXPECT_EQ(ScreenHelper::IsPad(), GetParam().pad);
  EXPECT_EQ(fitted.match, GetParam().match);
  EXPECT_NEAR(Camera::Main().orthographicSize, GetParam().cameraSize, 1e-4);
}

// The camera size is 0.5625 / (width / height) * 9.6. At 1080x1920 the ratio is 0.5625, giving
// 9.6; at 1536x2048 it is 0.75, giving 7.2; at 1080x2340 the result is 11.7. A narrower screen
// thus shows more height and the same width.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(Shape{{1080, 1920}, false, Canvas::Match::Width, 9.6f},
                                         Shape{{1536, 2048}, true, Canvas::Match::Height, 7.2f},
                                         Shape{{1080, 2340},
                                               false,
                                               Canvas::Match::Width,
                                               0.5625f / (1080.f / 2340) * 9.6f}));

}  // namespace
}  // namespace mirelune
