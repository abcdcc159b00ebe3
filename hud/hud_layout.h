#pragma once
// Sizes of the portrait HUD in the 1080 x 1920 reference, which the table's layout keeps clear of.
#include <string>

#include "platform/math.h"

class GameObject;
class Image;

struct HudLayout {
    static constexpr float kTopBand = 170;     // the status bars, from the top edge
    static constexpr float kTabsHeight = 110;  // the tabs, at the bottom edge
    static constexpr float kActionRow = 180;   // the action row, on the tabs
    static constexpr float kBottomBand = kTabsHeight + kActionRow;
    static constexpr float kDailyBarX = 200;  // centre of the daily bar, under the table's counters
};

// A picture of the HUD under `parent`, centred at `centre` in the parent's space; it takes no clicks.
Image* HudPicture(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                  const std::string& sprite, Color color = Color::White());
