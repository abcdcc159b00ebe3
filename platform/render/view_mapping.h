#pragma once
// Where the game view sits in a window, and the maps between world units, window pixels and
// game-view pixels. The backends use the whole window (FullWindow); LetterBox is the largest
// rectangle of the 1080 x 1920 reference aspect that fits the window, centred.
#include "platform/math.h"

struct RenderView {
    int windowWidth = 0, windowHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;  // window pixels, from the top-left corner
    float scale = 1;                          // pixels per world unit

    static RenderView LetterBox(int windowWidth, int windowHeight);
    // The whole window as the view (no bars), at the screen's current reference scale.
    static RenderView FullWindow(int windowWidth, int windowHeight);
    // World units (y up, origin bottom-left of the view) to window pixels (y down).
    Affine2 WorldToWindow() const;
    // Window pixels (y down) to game-view pixels (origin bottom-left, y up), bars removed.
    Vector2 WindowToView(Vector2 window) const;
    bool operator==(const RenderView&) const = default;
};
