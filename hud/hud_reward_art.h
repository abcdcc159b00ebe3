#pragma once
// The sprites of the HUD's rewards, painted on first use.
struct HudRewardArt {
    static constexpr const char* kGiftBox = "Sprites/icon_gift_box";
    static constexpr const char* kArrow = "Sprites/icon_guide_arrow";
};
void RegisterHudRewardArt();
