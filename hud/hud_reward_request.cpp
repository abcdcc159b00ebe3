#include "hud/hud_reward_request.h"

#include "frame/gui_manager.h"
#include "platform/log.h"

namespace hudrewards {

bool RequestReward(const RewardRequest& request, bool isPop, bool isHide) {
    bool opened = false, filled = false;
    GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", isPop, isHide, [&](UIBase* screen) {
        opened = true;
        if (auto* reward = dynamic_cast<IRewardOffer*>(screen)) {
            reward->FillReward(request);
            filled = true;
        }
    });
    if (!opened)
        Log::Warn("screen ShowRewardScreen has no layout: the reward is not shown");
    else if (!filled)
        Log::Error("screen ShowRewardScreen does not take rewards: the reward is not shown");
    return filled;
}

}  // namespace hudrewards
