// Routines: waits in game and real time, frames, end of frame, conditions, nesting and stopping.
#include <gtest/gtest.h>

#include <vector>

#include "platform/object.h"
#include "platform/testing/test_world.h"

namespace {

// Runs coroutines on a component and steps a test world frame by frame, comparing the frame
// numbers or marks they leave with exact expected values. The small routines below write through
// pointers to locals of the test, which must outlive the routine. A routine runs up to its first
// wait inside StartCoroutine and goes on only while the world is stepped.
struct Host : Component {};

Routine WaitThenMark(double seconds, std::vector<int>* frames) {
    co_await Wait(seconds);
    frames->push_back(Time::frameCount());
}

Routine FrameSteps(std::vector<int>* frames) {
    frames->push_back(Time::frameCount());
    co_await NextFrame();
    frames->push_back(Time::frameCount());
    co_await NextFrame();
    frames->push_back(Time::frameCount());
}

Routine Child(std::vector<int>* log) {
    log->push_back(1);
    co_await NextFrame();
    log->push_back(2);
}

Routine Parent(std::vector<int>* log) {
    log->push_back(0);
    co_await Child(log);
    log->push_back(3);
    co_await Child(log);
    log->push_back(4);
}

// The condition reads the flag through the pointer at each check, so the test can change it
// between frames.
Routine UntilFlag(bool* flag, int* resumedAt) {
    co_await Until([flag] { return *flag; });
    *resumedAt = Time::frameCount();
}

// Never ends by itself, so the tick count tells how long the routine was allowed to run.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the host: members are built in this order, and the object has to be created
    // in an existing world.
    TestWorld world{1.0 / 60.0};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, GameTimeWaitsResumeOnTheExactFrame) {
    struct Case {
        double seconds;
        int frame;
    };
    // With integer ticks 0.25 s at 60 fps is frame 15, never a frame late.
    for (Case c : {Case{0.25, 15}, Case{1.0, 60}, Case{0.0, 1}, Case{0.5, 30}}) {
        // A new world for each case starts the frame count again at 0; 80 steps go past the
        // longest wait of 60 frames.
        TestWorld w{1.0 / 60.0};
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        std::vector<int> frames;
        h->StartCoroutine(WaitThenMark(c.seconds, &frames));
        w.Step(80);
        ASSERT_EQ(frames.size(), 1u) << c.seconds;
        EXPECT_EQ(frames[0], c.frame) << c.seconds;
    }
}

TEST_F(RoutineTest, GameTimeFollowsTimeScaleButRealTimeDoesNot) {
    struct RealWait {
        static Routine Run(int* at) {
            co_await WaitRealtime(0.5);
            *at = Time::frameCount();
        }
    };
    world.SetFrameTime(1.0 / 50.0);
    std::vector<int> game;
    int real = 0;
    // At 50 fps each frame is 0.02 s of real time but 0.01 s of game time. The real wait of 0.5 s
    // therefore ends at frame 25 and the game wait at frame 50, which is why the world stops at 49
    // first.
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(WaitThenMark(0.5, &game));
    host->StartCoroutine(RealWait::Run(&real));
    world.Step(49);
    EXPECT_EQ(real, 25);
    EXPECT_TRUE(game.empty());
    world.Step(1);
    Time::SetTimeScale(1.f);
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0], 50);
}

TEST_F(RoutineTest, StartRunsAtOnceThenOneStepPerFrame) {
    std::vector<int> frames;
    host->StartCoroutine(FrameSteps(&frames));
    EXPECT_EQ(frames, (std::vector<int>{0}));
    // One step more than the routine needs, to show that nothing runs after its end.
    world.Step(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<int> log;
    auto handle = host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    world.Step();
    // One frame finishes the first child (2), resumes the parent (3) and starts the second child
    // up to its wait (1); handing over costs no extra frame.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1}));
    world.Step();
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1, 2, 4}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, UntilResumesInTheFrameTheConditionHolds) {
    bool flag = false;
    int at = -1;
    host->StartCoroutine(UntilFlag(&flag, &at));
    world.Step(5);
    EXPECT_EQ(at, -1);
    flag = true;
    world.Step();
    EXPECT_EQ(at, 6);
}

TEST_F(RoutineTest, StoppedWithTheirObjectOrByHandle) {
    int a = 0, b = 0;
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    auto ha = host->StartCoroutine(Forever(&a));
    other->StartCoroutine(Forever(&b));
    world.Step(2);
    host->gameObject()->SetActive(false);
    Object::Destroy(other->gameObject());
    world.Step(3);
    // One tick at the start and two from the steps make 3. Deactivating stops the routine at once,
    // so the next three frames add nothing.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);  // the frame of the Destroy call still ran it
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_EQ(world.world().routines().Count(), 0u);

    host->gameObject()->SetActive(true);
    auto hc = host->StartCoroutine(Forever(&a));
    host->StopCoroutine(hc);
    world.Step(2);
    // Starting adds the fourth tick immediately; the stop then prevents more. The routine ended by
    // the deactivation does not come back with the object.
    EXPECT_EQ(a, 4);
}

// The throw comes after a wait, so it happens inside Step and must not escape from there.
TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    auto h = host->StartCoroutine(Throws());
    world.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(world.Logged("routine failed"));
}

TEST_F(RoutineTest, InactiveComponentCannotStartRoutines) {
    int ticks = 0;
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(Forever(&ticks));
    EXPECT_FALSE(h.IsRunning());
    // Not even the part before the first wait has run.
    EXPECT_EQ(ticks, 0);
}

}  // namespace
