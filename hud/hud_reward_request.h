#pragma once
// The HUD's rewards are paid by the reward screen, through the economy's reward-screen link.
#include "economy/reward_request.h"

namespace hudrewards {
// Shows the reward, over the HUD or (with `isHide`) with the opener hidden; false (and logged)
// when no reward screen could be shown, in which case nothing is paid.
bool RequestReward(const RewardRequest& request, bool isPop, bool isHide);
}  // namespace hudrewards
