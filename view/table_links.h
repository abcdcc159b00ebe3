#pragma once
// The table view's slots to the parts around it. None is left: the view reaches them through their
// interfaces and starts the win dance itself; the empty table stays while tests still reset it.
#include "platform/math.h"

struct TableLinks {
    static TableLinks& Get();
};

// The size of the game view for the fan offsets: the toolkit's screen, unless a test sets one.
struct ViewScreen {
    static Vector2 Size();
    static void Override(Vector2 size);  // {0, 0}: back to the screen
    static bool IsPortrait() { return Size().y >= Size().x; }
    // Long side over short side.
    static float Ratio();
};
