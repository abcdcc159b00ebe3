#pragma once
// The player's chosen looks for the table: card back, card faces, background, card size.
#include <string>

class CardItem;

struct ViewSettings {
    // The player's chosen card back, card-face skin and table background (the defaults of the
    // pictures when there is no player record yet).
    static std::string CardBackSprite();
    static int CardFaceSkin();
    static std::string BackgroundSprite();
    // The uniform scale of card objects for the current orientation.
    static float& CardScale();
    // Pushes the back's picture and tint to its image.
    static void ApplyBack(CardItem& card);
    // The share of their normal time that the card animations take at the player's animation
    // speed: 1, 0.4, or 0 for instant.
    static float AnimationTimeScale();
};
