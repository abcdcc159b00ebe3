#include "view/view_settings.h"

#include "view/card_item.h"
#include "view/card_visuals.h"

std::string ViewSettings::CardBackSprite() {
    return "Sprites/card_back_0";
}

std::string ViewSettings::BackgroundSprite() {
    return "Sprites/background_0";
}

float& ViewSettings::CardScale() {
    static float scale = 1.f;
    return scale;
}

void ViewSettings::ApplyBack(CardItem& card) {
    CardVisuals::ApplyBack(card);
}
