/*
 * Fires an alarm from time the caller feeds in, and runs delayed calls as coroutines on a
 * component, remembering the component last passed in.
 */
#include "frame/timer.h"

#include "frame/singleton.h"

namespace {
struct TimerStatics {
    Ref<Component> behaviour;
    bool tied = false;
};
TimerStatics& T() {
    static TimerStatics t;
    // Tried again on each call until a world accepts the reset; the reset also clears `tied`, so
    // the next world registers anew.
    if (!t.tied) t.tied = FrameReset::OnWorldTeardown([] { T() = TimerStatics{}; });
    return t;
}

Routine DelayedCall(double delay, Timer::Task task) {
    co_await Wait(delay);
    if (task) task();
}
}  // namespace

bool Timer::Tick(float time) {
    currentTime += time;
    if (currentTime > alarmTime) {
        currentTime = 0;
        return true;
    }
    return false;
}

void Timer::Schedule(Component* component, float delay, Task task) {
    T().behaviour = Ref<Component>(component);
    if (!component || !component->gameObject()->activeInHierarchy()) return;
    component->StartCoroutine(DelayedCall(delay, std::move(task)));
}

void Timer::StopSchedule(Component* component) {
    T().behaviour = Ref<Component>(component);
    if (!component || !component->gameObject()->activeInHierarchy()) return;
    component->StopAllCoroutines();
}

Component* Timer::behaviour() {
    return T().behaviour.get();
}
