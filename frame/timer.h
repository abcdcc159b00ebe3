#pragma once
// A countdown that fires when its accumulated time passes the alarm, and delayed calls on a
// component (stopped with the component's routines).
#include <functional>

#include "platform/object.h"

class Timer {
public:
    using Task = std::function<void()>;

    explicit Timer(float alarm = 0) : alarmTime(alarm) {}

    // Adds `time`; true (and back to 0) once the sum is strictly past the alarm.
    bool Tick(float time);
    void Clear() { currentTime = 0; }

    // Calls `task` after `delay` seconds of game time; nothing when the component's object is inactive.
    static void Schedule(Component* component, float delay, Task task);
    // Stops every routine running on the component (when its object is active).
    static void StopSchedule(Component* component);
    static Component* behaviour();

    float alarmTime = 0;
    float currentTime = 0;
};
