#pragma once
// The bottom tabs: the card table, the slot, the scratch cards and the packages. A tab other than
// the table's hides the table's part of the HUD and the cards, opens its screen over every stacked
// one and stops the flying gift; the table's tab brings them back and starts it again.
#include <string>
#include <vector>

#include "hud/hud_select_btn.h"

class GameObject;
class HudKeys;
class HudRewards;
class HudStatusBars;

class HudTabs {
public:
    HudTabs(HudStatusBars& counters, HudRewards& rewards) : counters_(counters), rewards_(rewards) {}

    void OnShowPokerScreen();
    void OnShowSlotScreen();
    void OnShowScratchersScreen();
    void OnShowCashOutScreen();
    void SetSelectBtn(eHudPanelType type);
    eHudPanelType SelectedTab() const { return selectedTab_; }
    // Finds the card table's stacks in the table scene.
    void FindTable();

    // ---- References set by the layout
    GameObject* _pokerRoot = nullptr;  // the card table's part of the HUD
    GameObject* _pokerDesk = nullptr;  // the card table's stacks
    std::vector<HUDSelectBtn> _HUDPanelGroup;

private:
    void showTable(bool shown);
    void openTabScreen(const std::string& name);

    HudStatusBars& counters_;
    HudRewards& rewards_;
    eHudPanelType selectedTab_ = eHudPanelType::poker;
};

// The tabs' band at the foot of `portrait`; returns the strip that holds the four tabs.
GameObject* BuildHudTabs(HudTabs& tabs, HudKeys& keys, GameObject* portrait);
