#pragma once
// Frame time. The clock counts integer microsecond ticks so waits resume on exact frames.
#include <cstdint>

constexpr int64_t kTicksPerSecond = 1'000'000;
inline int64_t SecondsToTicks(double s) {
    return int64_t(s * double(kTicksPerSecond) + (s >= 0 ? 0.5 : -0.5));
}
inline double TicksToSeconds(int64_t t) {
    return double(t) / double(kTicksPerSecond);
}

// Where a frame's length comes from: a fixed step (headless runs, tests) or the system clock.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real time that passed since the previous frame, in ticks.
    virtual int64_t NextFrameTicks() = 0;
};

class FixedFrameClock : public FrameClock {
public:
    explicit FixedFrameClock(double frameSeconds) : step_(SecondsToTicks(frameSeconds)) {}
    int64_t NextFrameTicks() override { return step_; }
    void SetStep(double frameSeconds) { step_ = SecondsToTicks(frameSeconds); }

private:
    int64_t step_;
};

class SystemFrameClock : public FrameClock {
public:
    SystemFrameClock();
    int64_t NextFrameTicks() override;

private:
    int64_t last_;
};

struct TimeState {
    int64_t gameTicks = 0;   // scaled game time
    int64_t realTicks = 0;   // real time since start-up
    int64_t deltaTicks = 0;  // scaled length of this frame
    int64_t unscaledDeltaTicks = 0;
    int64_t fixedTicks = 0;  // game time reached by the fixed steps
    int frameCount = 0;
    float timeScale = 1.f;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();  // fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static double time();  // game time in seconds
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int frameCount();
    static float fixedDeltaTime() { return 0.02f; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t GameTicks();
    static int64_t RealTicks();

    static TimeState& State();
};
