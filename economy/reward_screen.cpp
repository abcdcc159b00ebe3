#include "economy/reward_screen.h"

#include "frame/gui_manager.h"
#include "frame/ui_base.h"
#include "platform/log.h"

bool ScreenManagerRewardScreen::ShowReward(const RewardRequest& request) {
    bool opened = false;
    GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", request.hideOpener, request.hideOpener,
                                          [&](UIBase*) { opened = true; });
    if (!opened)
        Log::Warn("screen ShowRewardScreen has no layout: the reward is not shown");
    else
        Log::Error("screen ShowRewardScreen does not take rewards: the reward is not shown");
    return false;
}

void ScreenManagerRewardScreen::ShowLuckTrunPanel() {
    // Without the reward screens the wheel can only be opened as it is, which does not spin.
    GUIManager::Instance().ShowUI<UIBase>("LuckTrunPanel", true, true, nullptr);
}
