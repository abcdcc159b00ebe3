#include "hud/hud_tabs.h"

#include "frame/app_facade.h"
#include "frame/gui_manager.h"
#include "hud/hud_links.h"
#include "hud/hud_rewards.h"
#include "hud/hud_status_bars.h"
#include "hud/hud_tab_screen.h"
#include "platform/object.h"

namespace {
void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void HudTabs::FindTable() {
    _pokerDesk = GameObject::Find("Canvas Cards/Stacks");
}

void HudTabs::showTable(bool shown) {
    setActive(_pokerRoot, shown);
    setActive(_pokerDesk, shown);
    counters_.ShowTableBar(shown);
}

void HudTabs::OnShowPokerScreen() {
    HudClickSound();
    showTable(true);
    AppFacade::Instance().SendMessageCommand("HUD_CurOpen_Close");
    rewards_.RestFlyGift();
    SetSelectBtn(eHudPanelType::poker);
}

void HudTabs::OnShowSlotScreen() {
    HudClickSound();
    showTable(false);
    AppFacade::Instance().SendMessageCommand("HUD_CurOpen_Close");
    openTabScreen("SlotScreen");
    rewards_.HideFlyGift();
    SetSelectBtn(eHudPanelType::slot);
}

void HudTabs::OnShowScratchersScreen() {
    HudClickSound();
    showTable(false);
    openTabScreen("ScratchersScreen");
    rewards_.HideFlyGift();
    SetSelectBtn(eHudPanelType::scratchers);
}

void HudTabs::OnShowCashOutScreen() {
    HudClickSound();
    showTable(false);
    AppFacade::Instance().SendMessageCommand("HUD_CurOpen_Close");
    openTabScreen("PackageScreen");
    rewards_.HideFlyGift();
    SetSelectBtn(eHudPanelType::cashOut);
}

void HudTabs::SetSelectBtn(eHudPanelType type) {
    selectedTab_ = type;
    for (const HUDSelectBtn& tab : _HUDPanelGroup) {
        const bool selected = tab.mType == type;
        setActive(tab.mSelectTra, selected);
        setActive(tab.mNormalTra, !selected);
    }
}

void HudTabs::openTabScreen(const std::string& name) {
    GUIManager::Instance().ShowUI<UIBase>(name, true, true, [](UIBase* screen) {
        if (auto* tab = dynamic_cast<IHudTabScreen*>(screen)) tab->InitDataM();
    });
}
