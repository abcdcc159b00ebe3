// The update registry's intervals, accumulators, "always" lists and deferred removal.
#include <gtest/gtest.h>

#include "frame/update_component_manager.h"
#include "platform/testing/test_world.h"

namespace {

struct Ticks : IUpdateComponent {
    int calls = 0;
    // Starts at a value that no update here passes, so an untouched object can be told from a
    // ticked one.
    float lastReal = -1;
    void UpdateM(float, float, float real) override {
        ++calls;
        lastReal = real;
    }
};

struct TickingComponent : Component, IUpdateComponent {
    // The counter lives outside the component, so it can still be read once the component is
    // destroyed.
    int* calls = nullptr;
    void UpdateM(float, float, float) override { ++*calls; }
};

class UpdateRegistryTest : public ::testing::Test {
protected:
    TestWorld world;
    UpdateComponentManager& registry = UpdateComponentManager::GetInstance();
};

TEST_F(UpdateRegistryTest, ALongFrameFiresAnIntervalOnceAndKeepsOnlyTheRemainder) {
    Ticks second, minute;
    registry.AddUpdateComponent(&second, UPDATE_SPACE::SECOND);
    registry.AddUpdateComponent(&minute, UPDATE_SPACE::MINUTE);
    // 2.5 s holds two full seconds, but the second list is called once and the accumulator keeps
    // 2.5 mod 1 = 0.5. The minute list isn't due and keeps the whole 2.5.
    registry.update(2.5f, 0.02f, 2.5f);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FLOAT_EQ(second.lastReal, 2.5f);  // this frame's values, not the time since the last call
    EXPECT_FLOAT_EQ(registry.accumulated(UPDATE_SPACE::SECOND), 0.5f);
    EXPECT_EQ(minute.calls, 0);
    EXPECT_FLOAT_EQ(registry.accumulated(UPDATE_SPACE::MINUTE), 2.5f);
}

TEST_F(UpdateRegistryTest, AnAccumulatorExactlyAtItsIntervalWaitsUntilItIsPast) {
    Ticks half;
    registry.AddUpdateComponent(&half, UPDATE_SPACE::HALF_SECOND);
    // 0.25 and 0.5 are exact in binary, so the sum is precisely the interval and really tests the
    // strict comparison.
    registry.update(0.25f, 0.02f, 0.25f);
    registry.update(0.25f, 0.02f, 0.25f);
    EXPECT_EQ(half.calls, 0);  // exactly 0.5
    registry.update(0.001f, 0.02f, 0.001f);
    EXPECT_EQ(half.calls, 1);
}

TEST_F(UpdateRegistryTest, RemovalRunsBeforeTickingSoDeleteAndAddInOneFrameRemoves) {
    Ticks t;
    registry.AddUpdateComponent(&t, UPDATE_SPACE::NONE);
    registry.update(0.02f, 0.02f, 0.02f);
    EXPECT_EQ(t.calls, 1);
    // The removal is only queued here. The next update applies it before ticking and so takes out
    // the entry added on the line below as well.
    registry.DelUpdateComponent(&t);
    registry.AddUpdateComponent(&t, UPDATE_SPACE::NONE);
    registry.update(0.02f, 0.02f, 0.02f);
    EXPECT_EQ(t.calls, 1);
    EXPECT_TRUE(registry.list(UPDATE_SPACE::NONE).empty());
}

TEST_F(UpdateRegistryTest, ClearEmptiesOnlyTheNormalListsAndAddingTwiceTicksTwice) {
    Ticks normal, always;
    registry.AddUpdateComponent(&normal, UPDATE_SPACE::TENTH);
    registry.AddUpdateComponent(&normal, UPDATE_SPACE::TENTH);
    registry.AddAlwaysUpdateComponent(&always, UPDATE_SPACE::TENTH);
    // 0.2 s is past the tenth's interval and fires it once; the normal object is listed twice and
    // so gets two calls.
    registry.update(0.2f, 0.02f, 0.2f);
    EXPECT_EQ(normal.calls, 2);
    EXPECT_EQ(always.calls, 1);
    // Clear leaves the always list alone: the next update raises always to 2 while normal stays at
    // 2.
    registry.Clear();
    registry.update(0.2f, 0.02f, 0.2f);
    EXPECT_EQ(normal.calls, 2);
    EXPECT_EQ(always.calls, 2);
}

TEST_F(UpdateRegistryTest, ADestroyedComponentIsSkippedAndDropped) {
    int calls = 0;
    GameObject* go = GameObject::Create("ticker");
    auto* c = go->AddComponent<TickingComponent>();
    c->calls = &calls;
    registry.AddAlwaysUpdateComponent(c, UPDATE_SPACE::NONE);
    registry.AddUpdateComponent(c, UPDATE_SPACE::NONE);
    registry.update(0.02f, 0.02f, 0.02f);
    // One call comes from the always list and one from the normal list.
    EXPECT_EQ(calls, 2);
    // Nothing is unregistered by hand; the next update has to notice the dead component itself
    // before calling it.
    Object::DestroyImmediate(go);
    registry.update(0.02f, 0.02f, 0.02f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(registry.alwaysList(UPDATE_SPACE::NONE).empty());
}

}  // namespace
