#pragma once
// The size of the game view the card fans are laid out for.
#include "platform/math.h"

// The size of the game view for the fan offsets: the toolkit's screen, unless a test sets one.
struct ViewScreen {
    static Vector2 Size();
    static void Override(Vector2 size);  // {0, 0}: back to the screen
    static bool IsPortrait() { return Size().y >= Size().x; }
    // Long side over short side.
    static float Ratio();
};
