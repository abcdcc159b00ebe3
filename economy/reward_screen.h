#pragma once
// How every part of the game asks for a reward to be presented and paid: the reward screen
// registers itself here when the game is wired up. Until it does, a request shows nothing and
// pays nothing, and says so.
#include "economy/reward_request.h"
#include "frame/link.h"

class IRewardScreen {
public:
    virtual ~IRewardScreen() = default;
    // Opens the reward screen with `request`; false (and logged) when none could be shown.
    virtual bool ShowReward(const RewardRequest& request) = 0;
    // The win's lucky wheel ("LuckTrunPanel"), opened over everything and set spinning, as the
    // result window's lucky button asks.
    virtual void ShowLuckTrunPanel() = 0;
};

struct NoRewardScreen : IRewardScreen {
    bool ShowReward(const RewardRequest& request) override;
    void ShowLuckTrunPanel() override {}
};
using RewardScreenLink = Link<IRewardScreen, NoRewardScreen>;
