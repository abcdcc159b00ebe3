#pragma once
// The HUD's rewards are paid by the reward screen: it is opened by name through the screen
// manager and handed the request.
#include "economy/reward_request.h"

namespace hudrewards {
// Opens "ShowRewardScreen" with the screen manager's flags and fills it; false (and logged) while
// the game has no reward screen, in which case nothing is paid.
bool RequestReward(const RewardRequest& request, bool isPop, bool isHide);
}  // namespace hudrewards
