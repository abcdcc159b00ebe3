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
