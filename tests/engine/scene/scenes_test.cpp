/*
 * Checks scene changes made through the current Scenes and Stage. A load is only requested by the
 * call and is carried out on a later frame, so each test lets time pass before it looks at the
 * outcome. The fixture registers templates for Home and Game, whose canvases tell which scene
 * stands.
 */
#include "engine/scene/scenes.h"

#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class SceneLoading : public EngineTest {
 protected:
  SceneLoading() {
    for (const char* name : {"Home", "Game"}) {
      // The name is captured by value because the template runs after this loop has ended; the
      // pointer stays good, as it points to a string literal.
      Templates::Current().Add(std::string("Scenes/") + name, [name](Node& parent) -> Node& {
        return parent.AddChild(std::string(name) + "Canvas");
      });
    }
  }
};

TEST_F(SceneLoading, ALoadGoesOnWhenTheSceneThatAskedIsReplaced) {
  const Ref<Node> controller = Stage::Current().SceneRoot().AddChild("controller");
  const SceneLoad load = Scenes::Current().Load("Game");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load.IsDone());
  Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(Scenes::Current().ActiveName(), "Game");
  EXPECT_TRUE(Stage::Current().SceneRoot().FindChild("GameCanvas"));
  EXPECT_FALSE(controller);
}

TEST_F(SceneLoading, TheCallbackReachesAnOwnerThatOutlivesTheScene) {
  Node& keeper = Stage::Current().Persistent().AddChild("keeper");
  Node& leaver = Stage::Current().SceneRoot().AddChild("leaver");
  int kept = 0, lost = 0;
  ASSERT_TRUE(Scenes::Current().Load("Game", keeper, [&] { ++kept; }));
  // Asked for while the first load is still pending. Game replaces the scene that holds the
  // leaver, so its callback is dropped, yet Home is still loaded.
  ASSERT_TRUE(Scenes::Current().Load("Home", leaver, [&] { ++lost; }));
  Wait(0.1);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(Scenes::Current().ActiveName(), "Home");
  EXPECT_FALSE(Scenes::Current().Busy());
}

TEST_F(SceneLoading, PicturesPreparedAheadAreReadyWhenTheSceneIsAskedFor) {
  int listed = 0;
  Scenes::Current().SetPictures("Game", [&] {
    ++listed;
    return std::vector<std::string>{"Play/star", "Play/star"};
  });
  Content& content = Content::Current();
  Scenes::Current().Prepare("Game");
  EXPECT_TRUE(content.IsPreloading());
  EXPECT_EQ(Scenes::Current().ActiveName(), "") << "preparing loads nothing";
  Step();
  EXPECT_FALSE(content.IsPreloading());

  const SceneLoad load = Scenes::Current().Load("Game");
  EXPECT_FALSE(content.IsPreloading()) << "decoded once, not again";
  Step();
  EXPECT_TRUE(load.IsDone());
  // Once for Prepare and once for Load.
  EXPECT_EQ(listed, 2);
  EXPECT_TRUE(content.LoadSprite("Play/star"));
}

TEST_F(SceneLoading, AnUnknownSceneChangesNothing) {
  EXPECT_FALSE(Scenes::Current().Load("Nowhere"));
  EXPECT_FALSE(Scenes::Current().Load("Nowhere", *canvas, [] {}));
  Step();
  EXPECT_TRUE(canvas);
  EXPECT_FALSE(Scenes::Current().Busy());
}

}  // namespace
}  // namespace mirelune
