#pragma once
// What the table view still asks of the sound cues and the win dance through slots; an empty
// slot means the part is not in this scene (tests, tools), and the view goes on without it.
#include <array>
#include <functional>
#include <string>

#include "platform/math.h"

class CardItem;

struct TableLinks {
    // Sound cues by name ("StartNew", "TouchCard", "CardFound").
    std::function<void(const std::string&)> playSound;
    // The win dance: started with the four foundation roots, calls `done` at its end.
    std::function<void(std::array<CardItem*, 4>, std::function<void()>)> startDance;
    std::function<void()> hideDance;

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
