/*
 * Pins down the order in which nodes and components live: built, created, enabled, started,
 * updated and destroyed, and how events, tasks, tweens and layouts fit into a frame. Most tests
 * let things write into the fixture's diary, step some frames and compare the entries, so a
 * changed order shows up as a changed list. Creation, hiding and destruction act at once, while
 * starting and updating wait for the next step. The last tests check layout and coordinates with
 * numbers worked out by hand.
 */
#include <unistd.h>

#include <fstream>

#include "engine/core/event.h"
#include "engine/core/tasks.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Writes each step of its life into a shared diary, with its name.
class Diarist : public Component {
 public:
  Diarist(std::vector<std::string>& diary, std::string name)
      : diary(diary), name(std::move(name)) {}

  std::vector<std::string>& diary;
  std::string name;
  int field = 0;

 protected:
  // Writes the field too, which shows whether it was set before or after creation.
  void OnCreate() override { Write("create " + std::to_string(field)); }
  void OnEnable() override { Write("enable"); }
  void OnDisable() override { Write("disable"); }
  void OnStart() override { Write("start"); }
  void OnUpdate() override { Write("update"); }
  void OnLateUpdate() override { Write("late"); }
  void OnDestroy() override { Write("destroy"); }

 private:
  void Write(const std::string& step) { diary.push_back(name + " " + step); }
};

class Life : public EngineTest {
 public:
  // The engine's end still writes farewells into the diary, so it goes first.
  ~Life() override { engine.reset(); }

 protected:
  // Only the first steps of each: updates repeat every frame.
  std::vector<std::string> Firsts() const {
    std::vector<std::string> firsts;
    for (const std::string& entry : diary) {
      if (std::ranges::find(firsts, entry) == firsts.end()) firsts.push_back(entry);
    }
    return firsts;
  }

  std::vector<std::string> diary;
};

// The pictures of one scene after another come and go; what they took goes back to the system.
TEST_F(Life, APictureLetGoGivesItsMemoryBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps freed memory aside";
#endif
  const auto resident = [] {
    // The second number in this file is the resident size in pages, hence the page size below.
    std::ifstream statm("/proc/self/statm");
    long size = 0, pages = 0;
    statm >> size >> pages;
    return pages * sysconf(_SC_PAGESIZE);
  };
  // A larger picture let go first, as on the screen before.
  Bitmap::Blank(3000, 2000);
  // Freeing a large mapped block makes glibc raise the size from which it maps blocks, so the next
  // picture may come from the heap, where freed memory can stay resident. Measuring starts only
  // after that.
  const long before = resident();
  Bitmap::Blank(2048, 2048);  // 16 MiB.
  // The limit is 4 MiB, so the 16 MiB picture cannot have stayed.
  EXPECT_LT(resident() - before, 4 << 20);
}

TEST_F(Life, ATemplateIsWholeBeforeAnyCreationStepRuns) {
  const Template build = [this](Node& parent) -> Node& {
    Node& top = parent.AddChild("top");
    Diarist& a = top.Add<Diarist>(diary, "a");
    Diarist& b = top.AddChild("child").Add<Diarist>(diary, "b");
    diary.emplace_back("built");
    a.field = 1;  // Fields set after the component is made, yet before it is created.
    b.field = 2;
    return top;
  };
  // The builder runs to its end first, and only then are the components created, the parent's
  // before the child's. That is why the entries show 1 and 2 and not 0. Start waits for the first
  // frame, so "returned" comes before it, and each phase goes through all components before the
  // next begins.
  Instantiate(build, *canvas);
  diary.emplace_back("returned");
  Step();
  EXPECT_EQ(Firsts(), (std::vector<std::string>{"built", "a create 1", "a enable", "b create 2",
                                                "b enable", "returned", "a start", "b start",
                                                "a update", "b update", "a late", "b late"}));
}

TEST_F(Life, AHiddenNodeIsCreatedWhenFirstShown) {
  Node& node = canvas->AddChild("hidden").Hidden();
  node.Add<Diarist>(diary, "a");
  Step();
  EXPECT_TRUE(diary.empty());
  node.SetActive(true);
  // Showing the node creates it on the spot, with no frame in between.
  EXPECT_EQ(diary, (std::vector<std::string>{"a create 0", "a enable"}));
  Step();
  node.SetActive(false);
  // The node is already hidden, so destroying it must not disable it a second time.
  node.Destroy();
  EXPECT_EQ(Firsts().back(), "a destroy");
  EXPECT_EQ(std::ranges::count(diary, "a disable"), 1);
}

TEST_F(Life, DestroyTakesEffectAtOnceAndFreesAtTheEndOfTheFrame) {
  struct SelfDestroyer : Component {
    bool finished = false;
    void OnUpdate() override {
      // The node is gone for others at once, but its memory stays until the end of the frame;
      // without that, the next line would read a freed name.
      Owner().Destroy();
      finished = Owner().name == "doomed";  // Still reachable within its own call.
    }
  };
  Node& node = canvas->AddChild("doomed");
  SelfDestroyer& doomed = node.Add<SelfDestroyer>();
  const Ref<Node> kept = node;
  const Ref<SelfDestroyer> component = doomed;
  bool listened = false;
  Event<> event;
  event.Add(node, [&] { listened = true; });
  Step();
  EXPECT_FALSE(kept);
  EXPECT_FALSE(component);
  EXPECT_EQ(canvas->ChildCount(), 0);
  event.Raise();
  EXPECT_FALSE(listened) << "a listener ends with its owner";
}

TEST_F(Life, ListenersRunInTheOrderAddedFromASnapshot) {
  Event<int> event;
  std::vector<std::string> heard;
  Node& first = canvas->AddChild("first");
  Node& second = canvas->AddChild("second");
  event.Add(first, [&](int n) {
    heard.push_back("first " + std::to_string(n));
    // Added while the event is being raised, so it waits for the next raise.
    event.Add(first, [&](int) { heard.emplace_back("late"); });
    second.Destroy();
  });
  event.Add(second, [&](int n) { heard.push_back("second " + std::to_string(n)); });
  event.Raise(1);
  EXPECT_EQ(heard, std::vector<std::string>{"first 1"})
      << "a listener gone mid-raise is not called";
  // The first listener writes entry 1 and adds yet another late one. The late listener of the
  // first raise comes next, at index 2, as the second node's is gone.
  event.Raise(2);
  EXPECT_EQ(heard.at(2), "late");
}

TEST_F(Life, TasksRunLaterAndEndWithTheirOwner) {
  Node& owner = canvas->AddChild("owner");
  Node& hidden = canvas->AddChild("hidden");
  Node& doomed = canvas->AddChild("doomed");
  int after = 0, every = 0, frames = 0, hiddenRuns = 0, doomedRuns = 0, endOfFrame = 0;
  Tasks::After(owner, 0, [&] { ++after; });
  EXPECT_EQ(after, 0) << "never inside the call that schedules";
  Tasks::Every(owner, 0.1f, [&] { ++every; });
  // Returning true asks for another frame; the third call returns false and ends the task.
  Tasks::EachFrame(owner, [&] { return ++frames < 3; });
  Tasks::After(hidden, 0.05f, [&] { ++hiddenRuns; });
  Tasks::After(doomed, 0.05f, [&] { ++doomedRuns; });
  Tasks::AtEndOfFrame(owner, [&] { ++endOfFrame; });
  // Hiding drops the node's tasks for good; showing it again in the same frame does not bring them
  // back.
  hidden.SetActive(false);
  hidden.SetActive(true);
  doomed.Destroy();
  // Half a frame more than a second puts the tenth run, due at 1.0, clearly inside and the
  // eleventh, at 1.1, outside.
  Wait(1.0 + FrameSeconds / 2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(every, 10);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(hiddenRuns, 0) << "a task does not outlast a hiding";
  EXPECT_EQ(doomedRuns, 0);
  EXPECT_EQ(endOfFrame, 1);
}

TEST_F(Life, GameTimeFollowsTheScaleAndALongFrameCountsAThirdOfASecond) {
  const double game = Time::Now(), real = Time::Now(TimeKind::Real);
  // Game time goes on by LongestFrame only, however long the frame was, while real time counts the
  // full five seconds.
  Step(5);
  EXPECT_NEAR(Time::Now() - game, Time::LongestFrame, 1e-9);
  EXPECT_NEAR(Time::Now(TimeKind::Real) - real, 5, 1e-9);
  Time::SetScale(0.5f);
  Step(0.1);
  EXPECT_NEAR(Time::Delta(), 0.05, 1e-6);
  EXPECT_NEAR(Time::Delta(TimeKind::Real), 0.1, 1e-6);
}

TEST_F(Life, OneFrameKeepsItsOrder) {
  struct Stepper : Component {
    std::vector<std::string>* diary = nullptr;
    void OnUpdate() override { diary->push_back("update"); }
    void OnLateUpdate() override { diary->push_back("late"); }
    void OnLayout() override { diary->push_back("layout"); }
  };
  Node& node = canvas->AddChild("node");
  node.Add<Stepper>().diary = &diary;
  Step();
  // The first frame also starts the component, so its entries are thrown away and only a settled
  // frame is compared.
  diary.clear();
  float value = 0;
  Tasks::After(node, 0, [&] { diary.emplace_back("task"); });
  Tasks::AtEndOfFrame(node, [&] { diary.emplace_back("end"); });
  DoField(node, value, 1.f, 1).OnUpdate([&] { diary.emplace_back("tween"); });
  Step();
  EXPECT_EQ(diary, (std::vector<std::string>{"update", "task", "tween", "late", "layout", "end"}));
}

TEST_F(Life, ALayoutSwitchedOffLeavesItsChildrenWhereTheyAre) {
  Node& row = canvas->AddChild("row").Sized({600, 100});
  HorizontalLayout& layout = row.Add<HorizontalLayout>();
  layout.spacing = {20, 0};
  Node& a = row.AddChild("a").Sized({100, 100});
  Node& b = row.AddChild("b").Sized({200, 100});
  row.AddChild("floating").Sized({50, 50}).Floating().At({300, 300});
  Step();
  // The contents are 100 + 20 + 200 = 320 wide and centred, so they begin at -160: the middle of a
  // is at -110 and that of b at -160 + 120 + 100 = 60. The floating child takes no room.
  EXPECT_EQ(a.LocalPosition(), Vec2(-110, 0));
  EXPECT_EQ(b.LocalPosition(), Vec2(60, 0));
  EXPECT_EQ(row.FindChild("floating")->anchoredPosition, Vec2(300, 300));

  layout.SetEnabled(false);
  // While the layout is off, a position set by hand holds; switched on again, the layout overrides
  // it.
  a.At({0, 500});
  Step();
  EXPECT_EQ(a.LocalPosition(), Vec2(0, 500));
  layout.SetEnabled(true);
  Step();
  EXPECT_EQ(a.LocalPosition(), Vec2(-110, 0));
}

TEST_F(Life, AGridFillsRowsFromTheTopLeftAndCanTakeItsContentsSize) {
  Node& grid = canvas->AddChild("grid").Pin(anchor::Top);
  GridLayout& layout = grid.Add<GridLayout>(2);
  layout.spacing = {10, 10};
  layout.cellSize = {100, 50};
  layout.fitsContent = true;
  for (int i = 0; i < 3; ++i) grid.AddChild("cell").Sized({20, 20});
  Step();
  // Two columns of 100 with a gap of 10 make 210, two rows of 50 with the same gap 110. Places are
  // measured from the middle of the top edge, so the third cell is at -25 - 60 = -85.
  EXPECT_EQ(grid.Size(), Vec2(210, 110));
  EXPECT_EQ(grid.Child(0).LocalPosition(), Vec2(-55, -25));
  EXPECT_EQ(grid.Child(1).LocalPosition(), Vec2(55, -25));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(-55, -85));
}

TEST_F(Life, PointsConvertBetweenScreenWorldAndLocal) {
  Node& node = canvas->AddChild("node").Sized({200, 100}).At({100, 50}).Turned(90).Scaled(2);
  Step();
  const Vec2 corner(100, 50);  // The node's upper right corner, in its own space.
  const Vec2 onScreen = node.LocalToScreen(corner);
  // Scaled by 2 the corner is (200, 100), turned by 90 degrees (-100, 200), and moved by the
  // node's own place (0, 250).
  EXPECT_NEAR(Distance(onScreen, OnScreen({100 - 100, 50 + 200})), 0, 1e-3);
  EXPECT_NEAR(Distance(node.ScreenToLocal(onScreen), corner), 0, 1e-3);
  EXPECT_NEAR(Distance(Camera::Main().WorldToScreen(node.LocalToWorld(corner)), onScreen), 0, 1e-3);
  EXPECT_NEAR(Camera::Main().PixelsPerUnit(), 100, 1e-4) << "a world unit is 100 canvas units";

  Node& child = node.AddChild("child").Sized({10, 10}).At({300, 0});
  const Rect bounds = node.BoundsRelativeTo(*canvas);
  // Turned by 90 degrees, the node's x axis stands upright. It runs from -100 to the child's far
  // edge at 305, which is 405, doubled to 810. Hidden, the child no longer counts, and 200 doubled
  // is 400.
  EXPECT_NEAR(bounds.Height(), 2 * (300 + 5 + 100), 1e-3) << "its child reaches past it";
  child.SetActive(false);
  EXPECT_NEAR(node.BoundsRelativeTo(*canvas).Height(), 400, 1e-3);
}

}  // namespace
}  // namespace mirelune
