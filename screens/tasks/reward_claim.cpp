#include "screens/tasks/reward_claim.h"

#include "frame/gui_manager.h"
#include "platform/log.h"

namespace taskscreens {

bool RequestReward(const RewardRequest& request) {
    bool opened = false, filled = false;
    // Pushed over the opener, which stays below it and redraws once the claim is marked.
    GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", false, false, [&](UIBase* screen) {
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

}  // namespace taskscreens
