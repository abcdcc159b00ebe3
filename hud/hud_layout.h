#pragma once
// Sizes of the portrait HUD in the 1080 x 1920 reference, which the table's layout keeps clear of.
struct HudLayout {
    static constexpr float kTopBand = 170;     // the status bars, from the top edge
    static constexpr float kTabsHeight = 110;  // the tabs, at the bottom edge
    static constexpr float kActionRow = 180;   // the action row, on the tabs
    static constexpr float kBottomBand = kTabsHeight + kActionRow;
};
