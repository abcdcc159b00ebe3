#pragma once
// The seams between the wallet and the parts that count what it does: the task manager and
// analytics. Each owner fills its slots when it comes up; an empty slot is skipped, so the wallet
// works (and is tested) before they exist.
// Reset with every world.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/task_type.h"
#include "frame/resource_type.h"
#include "frame/singleton.h"

class EconomyHooks : public Singleton<EconomyHooks> {
public:
    // TaskDataManager
    std::function<void(eTaskType, ResourceType, int)> appendTaskInfo;  // AppendTaskInfo
    std::function<void()> addLoginTaskProgress;                        // AddLoginTaskProgress
    std::function<void()> restDialyTask;                               // RestDialyTask
    std::function<void()> updateOnlineTaskInfo;                        // UpdateOnlineTaskInfo
    std::function<void()> saveTaskData;                                // SaveTaskData

    // Analytics: the four ad-revenue events of a brand-new player record.
    std::function<void()> reportFirstStartEvents;

    // Calls a slot when it is filled.
    template <class F, class... A>
    static void Call(const F& slot, A&&... args) {
        if (slot) slot(std::forward<A>(args)...);
    }
};
