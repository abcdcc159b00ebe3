#pragma once
// The seam between the wallet and analytics. Its owner fills the slot when it comes up; an empty
// slot is skipped, so the wallet works (and is tested) before it exists.
// Reset with every world.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/task_type.h"
#include "frame/resource_type.h"
#include "frame/singleton.h"

class EconomyHooks : public Singleton<EconomyHooks> {
public:
    // Analytics: the four ad-revenue events of a brand-new player record.
    std::function<void()> reportFirstStartEvents;

    // Calls a slot when it is filled.
    template <class F, class... A>
    static void Call(const F& slot, A&&... args) {
        if (slot) slot(std::forward<A>(args)...);
    }
};
