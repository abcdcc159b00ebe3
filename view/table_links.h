#pragma once
// What the table view still asks of the sound cues through a slot; an empty slot means the part
// is not in this scene (tests, tools), and the view goes on without it.
#include <functional>
#include <string>

#include "platform/math.h"

struct TableLinks {
    // Sound cues by name ("StartNew", "TouchCard", "CardFound").
    std::function<void(const std::string&)> playSound;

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
