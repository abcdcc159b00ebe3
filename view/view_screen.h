#pragma once
// The size of the game view the card fans are laid out for.
#include "platform/math.h"

// The size of the game view for the fan offsets: the toolkit's screen, unless a test sets one.
struct ViewScreen {
    static Vector2 Size();
    static void Override(Vector2 size);  // {0, 0}: back to the screen
    // The layout in use: the one the table chose (ChooseLayout); portrait until it chooses.
    static bool IsPortrait();
    // Sets the layout from the orientation setting: forced portrait or landscape, or by the
    // window's shape (wider than tall: landscape). Also turns the world's reference. True when
    // the layout changed.
    static bool ChooseLayout(bool forcePortrait, bool forceLandscape);
    // The world reference of each layout.
    static constexpr Vector2 kPortraitReference{1080, 1920};
    static constexpr Vector2 kLandscapeReference{1920, 1080};
    // Long side over short side.
    static float Ratio();
};
