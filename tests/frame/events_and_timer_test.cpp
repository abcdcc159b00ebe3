// The event dispatcher's two pools, the managers' event names, and Timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/event_dispatcher.h"
#include "frame/time_manager.h"
#include "frame/timer.h"
#include "platform/testing/test_world.h"

namespace {

// Checks event dispatch by giving each handler a tag and comparing the tags that land in one
// shared list, so order, repeats and silence all show up as a vector. The two pools are reached
// through static accessors, which lets tests see whether a name is really gone and not merely
// without handlers. Timer is tested at two levels: Tick is fed time steps by hand, while Schedule
// hangs on a live component and moves only when the test world is stepped.
class EventDispatcherTest : public ::testing::Test {
protected:
    // The tag is copied into the handler but the list is reached through this, so a recorded
    // handler must not run after its fixture is gone.
    eventHandlerObj Record(const std::string& tag) {
        return eventHandlerObj([this, tag](const EventArgs&) { calls.push_back(tag); });
    }
    TestWorld world;
    EventDispatcher events;
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, OneShotHandlersFireOnceSavedOnesStay) {
    events.AddEvent("e", Record("once"), false);
    events.AddEvent("e", Record("saved"), true);
    events.DoEvent("e", {});
    events.DoEvent("e", {});
    // The first event gives "saved", then "once", although "once" was added first: the saved pool
    // is called before the one-shot pool. The second event finds only "saved".
    EXPECT_EQ(calls, (std::vector<std::string>{"saved", "once", "saved"}));

    calls.clear();
    events.AddEvent("only", Record("x"), false);
    events.DoEvent("only", {});
    events.DoEvent("only", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
}

TEST_F(EventDispatcherTest, AHandlerAddedTwiceToAPoolIsStoredOnce) {
    auto h = Record("h");
    events.AddEvent("e", h, true);
    events.AddEvent("e", h, true);
    events.AddEvent("e", h, false);  // the other pool: still one call per event
    events.DoEvent("e", {});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(EventDispatcher::savedPool()["e"].size(), 1u);
}

TEST_F(EventDispatcherTest, RemovingTheLastHandlerOrNoHandlerDropsTheName) {
    auto a = Record("a"), b = Record("b");
    events.AddEvent("e", a, true);
    events.AddEvent("e", b, true);
    events.RemoveEvent("e", a);
    events.DoEvent("e", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    events.RemoveEvent("e", b);
    // Looks for the key itself, since an emptied list left under the name would still count as 1.
    EXPECT_EQ(EventDispatcher::savedPool().count("e"), 0u);

    events.AddEvent("f", a, true);
    events.AddEvent("f", b, false);
    events.RemoveEvent("f");
    EXPECT_EQ(EventDispatcher::savedPool().count("f"), 0u);
    EXPECT_EQ(EventDispatcher::eventPool().count("f"), 0u);
}

TEST_F(EventDispatcherTest, ClearEventBySubstringTakesTheClockEvents) {
    // The ids give "1TimeManager" to "4TimeManager", so with "1GameManager" the saved pool holds
    // five names.
    for (int id = 1; id <= 4; ++id) events.AddEvent(TimeManager::EventName(id), Record("clock"), true);
    events.AddEvent("2TimeManager", Record("clock once"), false);
    events.AddEvent("1GameManager", Record("other"), true);

    // Only names found among the one-shot events go, though from both pools.
    events.ClearEvent("TimeManager", false);
    EXPECT_EQ(EventDispatcher::eventPool().count("2TimeManager"), 0u);
    EXPECT_EQ(EventDispatcher::savedPool().count("2TimeManager"), 0u);
    // Five names less "2TimeManager" leaves four; the other clock names stay because no one-shot
    // event shares their name.
    EXPECT_EQ(EventDispatcher::savedPool().size(), 4u);

    events.ClearEvent("TimeManager", true);
    EXPECT_EQ(EventDispatcher::savedPool().size(), 1u);
    EXPECT_EQ(EventDispatcher::savedPool().count("1GameManager"), 1u);
}

TEST_F(EventDispatcherTest, ACallKeepsTheHandlerListItStartedWith) {
    auto late = Record("late");
    // The handler adds to the very event being run. The second run calls it again, yet "late" is
    // still stored once and heard once.
    events.AddEvent("e", eventHandlerObj([&](const EventArgs&) {
                        calls.push_back("first");
                        events.AddEvent("e", late, true);
                    }),
                    true);
    events.DoEvent("e", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    events.DoEvent("e", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EventDispatcherTest, ManagerEventNamesAreTheIdAndTheTypeName) {
    EXPECT_EQ(TimeManager::EventName(TimeManager::EVENT_TIMEFLOW_SECOND), "1TimeManager");
    EXPECT_EQ(TimeManager::EventName(TimeManager::EVENT_TIMEFLOW_DAY), "4TimeManager");
}

TEST(TimerTick, FiresOnlyWhenStrictlyPastTheAlarm) {
    Timer t(1.0f);
    EXPECT_FALSE(t.Tick(0.5f));
    EXPECT_FALSE(t.Tick(0.5f));  // exactly 1
    EXPECT_TRUE(t.Tick(0.25f));
    // The alarm went off at 1.25, and the extra 0.25 is dropped, not carried over.
    EXPECT_FLOAT_EQ(t.currentTime, 0);
    t.Tick(0.75f);
    // Without Clear the next tick would reach 1.5 and fire.
    t.Clear();
    EXPECT_FALSE(t.Tick(0.75f));
}

TEST(TimerSchedule, CallsAfterTheDelayInGameTimeAndStopsWithTheComponent) {
    TestWorld world(0.1);
    GameObject* go = GameObject::Create("card view");
    auto* host = go->AddComponent<Component>();
    int calls = 0;
    Timer::Schedule(host, 0.5f, [&] { ++calls; });
    EXPECT_EQ(Timer::behaviour(), host);
    // Four steps of 0.1 make 0.4, short of the delay, and two more make 0.6. The check avoids
    // landing on 0.5 itself, where rounding would decide.
    world.Step(4);
    EXPECT_EQ(calls, 0);
    world.Step(2);
    EXPECT_EQ(calls, 1);

    Timer::Schedule(host, 0.5f, [&] { ++calls; });
    // Ten steps cover a full second, twice the delay, so a surviving schedule would have raised
    // the count to 2.
    Timer::StopSchedule(host);
    world.Step(10);
    EXPECT_EQ(calls, 1);

    go->SetActive(false);
    Timer::Schedule(host, 0.1f, [&] { ++calls; });
    go->SetActive(true);
    world.Step(5);
    EXPECT_EQ(calls, 1);  // nothing was scheduled on the inactive object
}

}  // namespace
