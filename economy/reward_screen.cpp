#include "economy/reward_screen.h"

#include "frame/gui_manager.h"
#include "frame/ui_base.h"

void ScreenManagerRewardScreen::ShowSpecialCardReward(eCardType) {
    GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", true, true, nullptr);
}
