/*
 * Ties each layout path of these screens to the function that builds it, so that a screen can be
 * created from its path, and connects the economy's reward requests to the single opener that
 * shows them. The two steps are separate calls: one fills the resource registry, the other sets
 * the link.
 */
#include "screens/reward/register_reward_screens.h"

#include "economy/reward_screen.h"
#include "frame/gui_manager.h"
#include "platform/resources.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/reward/show_reward_screen.h"
#include "screens/scratch/scratchers_screen.h"
#include "screens/slot/slot_screen.h"
#include "screens/wheel/luck_trun_panel.h"
#include "screens/wheel/wheel_art.h"

void RegisterRewardScreens() {
    RegisterWheelArt();
    Resources::Register(ShowRewardScreen::kLayout, &ShowRewardScreen::BuildLayout);
    Resources::Register(RandomMultScreen::kLayout, &RandomMultScreen::BuildLayout);
    Resources::Register(LuckTrunPanel::kLayout, &LuckTrunPanel::BuildLayout);
    Resources::Register(DrawGoldToMoneyScreen::kLayout, &DrawGoldToMoneyScreen::BuildLayout);
    Resources::Register(DrawCashToMoneyScreen::kLayout, &DrawCashToMoneyScreen::BuildLayout);
    Resources::Register(ChangeAgainScreen::kLayout, &ChangeAgainScreen::BuildLayout);
    Resources::Register(ScratchersScreen::kLayout, &ScratchersScreen::BuildLayout);
    Resources::Register(SlotScreen::kLayout, &SlotScreen::BuildLayout);
}

void ConnectRewardScreens() {
    // The link is given the address of the singleton, so the opener has to outlive every request
    // made through it.
    RewardScreenLink::Set(&RewardScreenOpener::Instance());
}

void RewardScreenOpener::ShowLuckTrunPanel() {
    GUIManager::Instance().ShowUI<LuckTrunPanel>(LuckTrunPanel::kName, true, true,
                                                 [](LuckTrunPanel* wheel) { wheel->InitDataM(); });
}
