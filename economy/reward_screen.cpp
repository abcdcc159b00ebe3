#include "economy/reward_screen.h"

#include "platform/log.h"

bool NoRewardScreen::ShowReward(const RewardRequest&) {
    Log::Info("no reward screen is connected: the reward is not shown");
    return false;
}
