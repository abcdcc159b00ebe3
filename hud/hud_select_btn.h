#pragma once
// The bottom tabs of the HUD: which screen each tab shows, and its two looks.
class GameObject;

enum class eHudPanelType { poker = 0, slot = 1, scratchers = 2, cashOut = 3 };

struct HUDSelectBtn {
    GameObject* mNormalTra = nullptr;  // shown while the tab is not the selected one
    GameObject* mSelectTra = nullptr;  // the lit look of the selected tab
    eHudPanelType mType = eHudPanelType::poker;
};
