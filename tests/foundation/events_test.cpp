/*
 * Tests the named event bus and the typed game events. A bus listener is registered under a name,
 * an event type and an owner node, and an event reaches it only when both name and type match.
 * Dispatch goes over a snapshot of the listeners in the order they were added, and an exception
 * from one of them ends it. Listeners go away by removal, with their owner node, or with the whole
 * run on a restart.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class EventBus : public EngineTest {
 protected:
  // Belongs to the run that is current when the fixture is built. The restart test therefore asks
  // Current() afresh each time and does not use this reference.
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  Node listener{"Listener"};
  Node other{"Other"};
  std::vector<std::string> heard;
};

TEST_F(EventBus, CarriesEachEventToListenersOfItsNameAndType) {
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::HINT_VIDEO_REWARDED, listener,
      [&](const AppEvent<std::string>& event) { heard.push_back(event.type + event.data); });
  bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, listener,
                                   [&](const AppEvent<>& event) { heard.push_back(event.type); });

  // The data is empty, so the listener records the bare event name.
  bus.DispatchEventWith(EventName::HINT_VIDEO_REWARDED, std::string());
  // A mismatch on dispatch is silently passed over, whereas registering a second type under a
  // known name throws, as the end of this test shows.
  bus.DispatchEventWith(EventName::HINT_VIDEO_LOADED, std::string("wrong type"));
  bus.DispatchEvent(EventName::HINT_VIDEO_REWARDED);  // A plain event: no listener takes it.
  bus.DispatchEvent(EventName::HINT_VIDEO_LOADED);
  EXPECT_EQ(heard, (std::vector<std::string>{"hintVideoRewarded", "hintVideoLoaded"}));

  EXPECT_THROW(bus.AddEventListener<AppEvent<int>>(EventName::HINT_VIDEO_LOADED, listener,
                                                   [](const AppEvent<int>&) {}),
               std::logic_error);
}

TEST_F(EventBus, RemovesTheLastCopyOrTheWholeName) {
  const auto note = [&](const char* who) {
    // Copies the pointer, because the returned listener outlives the parameter it came from.
    return [&, who](const AppEvent<>&) { heard.emplace_back(who); };
  };
  bus.AddEventListener<AppEvent<>>("moreTimeVideoClosed", listener, note("a"));
  bus.AddEventListener<AppEvent<>>("moreTimeVideoClosed", other, note("b"));
  bus.AddEventListener<AppEvent<>>("moreTimeVideoClosed", listener, note("c"));
  // The listener node holds "a" and "c". Only "c", its latest, is removed, and "b" stays because
  // it has another owner.
  bus.RemoveEventListener<AppEvent<>>("moreTimeVideoClosed", listener);
  bus.DispatchEvent("moreTimeVideoClosed");
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

  bus.RemoveEventListener("moreTimeVideoClosed");
  bus.DispatchEvent("moreTimeVideoClosed");
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EventBus, DispatchesFromASnapshotAndEndsWithTheOwner) {
  // Removes itself and adds another listener in the middle of a dispatch. The new one must wait
  // for the next event, so the first dispatch records "once" alone.
  bus.AddEventListener<AppEvent<>>("video_uploaded", listener, [&](const AppEvent<>&) {
    heard.emplace_back("once");
    bus.RemoveEventListener<AppEvent<>>("video_uploaded", listener);
    bus.AddEventListener<AppEvent<>>("video_uploaded", other,
                                     [&](const AppEvent<>&) { heard.emplace_back("later"); });
  });
  bus.DispatchEvent("video_uploaded");
  EXPECT_EQ(heard, std::vector<std::string>{"once"});
  {
    // The node dies at the end of the block and takes its listener with it, so "gone" is never
    // recorded.
    Node brief("Brief");
    bus.AddEventListener<AppEvent<>>("video_uploaded", brief,
                                     [&](const AppEvent<>&) { heard.emplace_back("gone"); });
  }
  bus.DispatchEvent("video_uploaded");
  EXPECT_EQ(heard, (std::vector<std::string>{"once", "later"}));
}

TEST_F(EventBus, AThrowingListenerEndsTheDispatch) {
  bus.AddEventListener<AppEvent<int, int>>(
      "pair", listener, [](const AppEvent<int, int>&) { throw std::runtime_error("broken"); });
  // Added after the throwing listener, so its turn does not come; had it run, it would have
  // recorded "3".
  bus.AddEventListener<AppEvent<int, int>>("pair", other, [&](const AppEvent<int, int>& event) {
    heard.push_back(std::to_string(event.first + event.second));
  });
  EXPECT_THROW(bus.DispatchEventWith("pair", 1, 2), std::runtime_error);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventBus, TheRunsTablesAreNewAfterARestart) {
  int wins = 0;
  GameEvents::Current().GameWinEvent.Add(listener, [&] { ++wins; });
  // Weighs the two events differently, so one total proves both: 1 for the win and 10 * 2 for the
  // match give 21.
  GameEvents::Current().ClickMatchedEvent.Add(listener, [&](int place) { wins += 10 * place; });
  GameEvents::Current().GameWinEvent.Raise();
  GameEvents::Current().ClickMatchedEvent.Raise(2);
  EXPECT_EQ(wins, 21);
  // Moved off its starting value, so that the last check can tell a new table from a kept one.
  Reg::Current().IsFirstEnterHomePage = false;

  Restart();
  GameEvents::Current().GameWinEvent.Raise();
  EXPECT_EQ(wins, 21);
  EXPECT_TRUE(Reg::Current().IsFirstEnterHomePage);
}

}  // namespace
}  // namespace mirelune
