#pragma once
// The icons of a paid reward flying to their HUD counter. The HUD registers itself when it is
// built; until then the counters are only refreshed.
#include <string>

#include "economy/wallet_display.h"
#include "frame/link.h"
#include "frame/resource_type.h"

class IRewardFlight {
public:
    virtual ~IRewardFlight() = default;
    // Flies `icon` from the top layer to the counter of `target`; with target None there is no
    // counter to fly to and the HUD just refreshes its counters.
    virtual void FlyReward(ResourceType target, const std::string& icon) = 0;
};

struct CounterRefreshFlight : IRewardFlight {
    void FlyReward(ResourceType target, const std::string&) override {
        WalletDisplayLink::Get().UpdateBarValue(target);
    }
};
using RewardFlightLink = Link<IRewardFlight, CounterRefreshFlight>;
