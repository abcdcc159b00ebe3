/*
 * Forwards a claim to the shared reward screen link and returns its answer unchanged.
 */
#include "screens/tasks/reward_claim.h"

#include "economy/reward_screen.h"

namespace taskscreens {

bool RequestReward(const RewardRequest& request) {
    return RewardScreenLink::Get().ShowReward(request);
}

}  // namespace taskscreens
