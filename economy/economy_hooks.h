#pragma once
// The seams between the wallet and the parts that show or count what it does: the HUD (its
// wallet side; the score and move counters are the stage manager's seams), analytics, the screen manager and
// the clock. Each owner fills its slots when it comes up; an empty slot is skipped, so the wallet works (and
// is tested) before they exist. Reset with every world.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/resource_type.h"
#include "economy/task_type.h"
#include "frame/singleton.h"

class EconomyHooks : public Singleton<EconomyHooks> {
public:
    // HUDController
    std::function<void(ResourceType)> updateBarValue;                    // UpdateBarValue
    std::function<void(int whereID, int value)> showAddScoreAni;         // the score pop-up at a card
    std::function<void()> playCashGuild;                                 // PlayCashGuild
    std::function<void(int winCount, bool showUI)> updateDialyProgress;  // UpdateDialyProgress
    std::function<void()> resetStatusBars;                               // ResetStatusBars
    std::function<void()> checkOffLineGift;                              // CheckOffLineGift

    // The screen manager: opens a screen by name ("GuideScreen").
    std::function<void(const std::string&)> showUI;

    // Analytics: the four ad-revenue events of a brand-new player record.
    std::function<void()> reportFirstStartEvents;

    // The clock: milliseconds since the Unix epoch (TimeManager.GetTimeStamp), and whether a
    // time stamp lies on an earlier day than now (TimeManager.IsNewDay). Unset: the device clock.
    std::function<int64_t()> now;
    std::function<bool(int64_t)> isNewDay;

    // Calls a slot when it is filled.
    template <class F, class... A>
    static void Call(const F& slot, A&&... args) {
        if (slot) slot(std::forward<A>(args)...);
    }

    // The current time stamp of the clock slot, or of the device clock.
    int64_t Now() const;
    // The clock slot's answer, or: `timeStamp` lies on another local calendar date than now.
    bool IsNewDay(int64_t timeStamp) const;
};
