/*
 * Hands a copy of the request to the reward screen link, opener hidden if either side asks.
 */
#include "hud/hud_reward_request.h"

#include "economy/reward_screen.h"

namespace hudrewards {

bool RequestReward(const RewardRequest& request, bool /*isPop*/, bool isHide) {
    RewardRequest shown = request;
    shown.hideOpener = shown.hideOpener || isHide;
    return RewardScreenLink::Get().ShowReward(shown);
}

}  // namespace hudrewards
