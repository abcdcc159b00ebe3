#pragma once
// Sizes of the portrait HUD in the 1080 x 1920 reference, which the table's layout keeps clear of.
#include <string>

#include "platform/math.h"

class GameObject;
class HUDController;
class Image;

struct HudLayout {
    static constexpr float kTopBand = 170;     // the status bars, from the top edge
    static constexpr float kTabsHeight = 110;  // the tabs, at the bottom edge
    static constexpr float kActionRow = 180;   // the action row, on the tabs
    static constexpr float kBottomBand = kTabsHeight + kActionRow;
    static constexpr float kDailyBarX = 200;  // centre of the daily bar, under the table's counters
};

// Where the rewards' objects go in the HUD's layout.
struct HudRewardParents {
    GameObject* root = nullptr;       // the HUD's root, over everything else
    GameObject* tableBar = nullptr;   // the card table's status bar
    GameObject* walletBar = nullptr;  // the coins, money and pieces
    GameObject* pokerRoot = nullptr;  // the card table's part
    Vector2 moneyCentre;              // the money counter, in the top band's 1080 x 170
};
// Builds the daily bar, the next-login gift, the flying gift, the first-cash guide and the score
// pop-up into the HUD's layout.
void BuildHudRewards(HUDController* hud, const HudRewardParents& at);

// A picture of the HUD under `parent`, centred at `centre` in the parent's space; it takes no clicks.
Image* HudPicture(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                  const std::string& sprite, Color color = Color::White());
