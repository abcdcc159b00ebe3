/*
 * Measures real frames with the steady clock and answers time queries from one shared TimeState,
 * converting its integer ticks to seconds on the way out.
 */
#include "platform/time.h"

#include <chrono>

namespace {
int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemFrameClock::SystemFrameClock() : last_(NowMicros()) {}

int64_t SystemFrameClock::NextFrameTicks() {
    int64_t now = NowMicros();
    // The first call measures from construction. With last_ at 1000000 and now at 1016700, the
    // frame is 16700 ticks long.
    int64_t d = now - last_;
    last_ = now;
    return d < 0 ? 0 : d;
}

TimeState& Time::State() {
    // Made on first use, so it does not depend on the order in which static objects are
    // initialised.
    static TimeState state;
    return state;
}

float Time::deltaTime() {
    auto& s = State();
    return s.inFixedStep ? fixedDeltaTime() : float(TicksToSeconds(s.deltaTicks));
}
float Time::unscaledDeltaTime() {
    return float(TicksToSeconds(State().unscaledDeltaTicks));
}
double Time::time() {
    return TicksToSeconds(State().gameTicks);
}
double Time::unscaledTime() {
    return TicksToSeconds(State().realTicks);
}
double Time::realtimeSinceStartup() {
    return TicksToSeconds(State().realTicks);
}
int Time::frameCount() {
    return State().frameCount;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    State().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::GameTicks() {
    return State().gameTicks;
}
int64_t Time::RealTicks() {
    return State().realTicks;
}
