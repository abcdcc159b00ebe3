#pragma once
// The player's chosen looks for the table: card back, card faces, background, card size.
#include <string>

class CardItem;

struct ViewSettings {
    // The sprite of the chosen card back.
    // TODO(merge): the skin settings (chosen card back and face skin) come with the render branch.
    static std::string CardBackSprite();
    static std::string BackgroundSprite();
    // The uniform scale of card objects for the current orientation.
    static float& CardScale();
    // Pushes the back's picture and tint to its image.
    static void ApplyBack(CardItem& card);
};
