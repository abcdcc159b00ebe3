// The bottom tabs of "HUD(Vertical)": four across the band at the foot of the window, each with
// its idle and its lit look and its function key.
#include <string>

#include "hud/hud_keys.h"
#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_tabs.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using namespace hudkit;

GameObject* BuildHudTabs(HudTabs& tabs, HudKeys& keys, GameObject* portrait) {
    GameObject* band = Band(portrait, "Tabs", false, 0, HudLayout::kTabsHeight, Color(0, 0, 0, 0.6f));
    GameObject* tabStrip = Strip(band, HudLayout::kTabsHeight);
    struct Tab {
        const char* name;
        const char* label;
        eHudPanelType type;
        void (HudTabs::*handler)();
    };
    const Tab tabList[] = {
        {"TabPoker", "Table", eHudPanelType::poker, &HudTabs::OnShowPokerScreen},
        {"TabSlot", "Slot", eHudPanelType::slot, &HudTabs::OnShowSlotScreen},
        {"TabScratchers", "Scratch", eHudPanelType::scratchers, &HudTabs::OnShowScratchersScreen},
        {"TabCashOut", "Packages", eHudPanelType::cashOut, &HudTabs::OnShowCashOutScreen}};
    const Vector2 tabSize{262, 100};
    int index = 0;
    HudTabs* part = &tabs;
    for (const Tab& t : tabList) {
        GameObject* go = CreateUIObjectAt(t.name, tabStrip, {135.f + 270.f * float(index), 55}, tabSize);
        go->AddComponent<Image>()->SetColor(Color::Clear());
        auto* b = go->AddComponent<Button>();
        auto handler = t.handler;
        b->onClick.AddListener([part, handler] { (part->*handler)(); });
        GameObject* normal = HudPicture(go, "Normal", {131, 50}, tabSize, "", kTabIdle)->gameObject();
        GameObject* selected = HudPicture(go, "Selected", {131, 50}, tabSize, "", kTabLit)->gameObject();
        const std::string key = "F" + std::to_string(index + 1);
        AddText(go, "Label", {131, 62}, {250, 44}, 34, true, Color::White(), t.label);
        AddText(go, "Key", {131, 22}, {250, 28}, 26, false, kKeyCap, key);
        tabs._HUDPanelGroup.push_back({normal, selected, t.type});
        keys.Add({Key::F1 + index, 0, key}, b);
        ++index;
    }
    return tabStrip;
}
