#pragma once
// Claims go through the reward screen: it is opened by name and handed the request.
#include "economy/reward_request.h"

namespace taskscreens {
// Opens "ShowRewardScreen" over the current screen and fills it; false (and logged) while the
// game has no reward screen, in which case nothing is paid and nothing is marked.
bool RequestReward(const RewardRequest& request);
}  // namespace taskscreens
